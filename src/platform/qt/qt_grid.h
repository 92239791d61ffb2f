// The grid control of the Qt dialogs: a table view over a CKombiGrid cell model. It shows the
// model's header row and column, widths and heights in pixels (width 0 hides a column), edits
// cells in place (a line editor, or a drop-down list for a list cell) and writes each edit back
// into the model. Reading a cell first commits an editor that is still open; a click on a list
// cell's button is passed to the parent dialog.
#pragma once

#include <QTableView>
#include <functional>

#include "grid/kombi_grid.h"

namespace plattform {

class CQtGridModell;
class CQtZellDelegat;

class CQtGrid : public QTableView, public CKombiGridAnsicht {
 public:
  // Roles of the Qt model beside the display text: the cell's bytes (Windows-1252) as a
  // QByteArray, and whether it is a drop-down list cell.
  static constexpr int kBytesRolle = Qt::UserRole + 1;
  static constexpr int kListenRolle = Qt::UserRole + 2;

  CQtGrid(int id, QWidget* eltern);
  ~CQtGrid() override;

  int Id() const { return m_id; }
  // Shows this model from now on; nullptr detaches the view.
  void Verbinde(CKombiGrid* grid);
  CKombiGrid* Grid() const { return m_grid; }
  // Receives the click on a cell's button; the backend passes it to the parent dialog.
  void SetzeKnopfEmpfaenger(std::function<void(int zeile, int spalte)> empfaenger) {
    m_knopfEmpfaenger = std::move(empfaenger);
  }

  // Tab inside the grid: an open editor is committed and the next cell (row by row) becomes
  // current; at the last cell the current cell stays. Backwards for Shift+Tab.
  void NaechsteZelle(bool rueckwaerts);
  // An open editor is closed without taking its text; false when none was open.
  bool VerwirfEditor();
  bool EditorOffen() const;
  // The button of a list cell in viewport coordinates; empty for any other cell.
  QRect KnopfRechteck(const QModelIndex& index) const;

  // CKombiGridAnsicht
  void Geaendert(const CKombiGrid& grid, const CGridOperation& op) override;
  void UebernimmEditor(CKombiGrid& grid) override;
  void ZellKnopf(CKombiGrid& grid, int zeile, int spalte) override;

 protected:
  void mousePressEvent(QMouseEvent* ereignis) override;

 private:
  void ZeigeMasse();
  void UebernimmOffenenEditor();

  int m_id;
  CKombiGrid* m_grid = nullptr;
  CQtGridModell* m_modell;
  CQtZellDelegat* m_delegat;
  std::function<void(int, int)> m_knopfEmpfaenger;
};

}  // namespace plattform
