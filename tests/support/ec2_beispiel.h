// The worked EC2 example: load cases 1 and 2 permanent (gam G sup 1.35), 3 and 4 an additive
// imposed load (gam Q 1.50, psi 0 0.7), 5 an alternative wind load (gam Q 1.50, psi 0 0.6). Its
// fundamental combinations, in the order of the walk.
#pragma once

#include <string>
#include <vector>

namespace testhilfe {

inline const std::vector<std::string> kEc2Grundkombinationen = {
    "1.35*(1+2)",
    "1.35*(1+2)+1.50*(3)",
    "1.35*(1+2)+1.50*(4)",
    "1.35*(1+2)+1.50*(3+4)",
    "1.35*(1+2)+1.50*(5)",
    "1.35*(1+2)+1.50*(3)+0.90*(5)",
    "1.35*(1+2)+1.50*(4)+0.90*(5)",
    "1.35*(1+2)+1.50*(3+4)+0.90*(5)",
    "1.35*(1+2)+1.50*(5)+1.05*(3)",
    "1.35*(1+2)+1.50*(5)+1.05*(4)",
    "1.35*(1+2)+1.50*(5)+1.05*(3+4)",
};

}  // namespace testhilfe
