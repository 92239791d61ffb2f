#include "platform/qt/qt_grid.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <string>

#include "platform/qt/qt_text.h"

namespace plattform {

namespace {

// Width of the button at the right edge of a drop-down list cell.
constexpr int kKnopfBreite = 13;

QRect KnopfIn(const QRect& zelle) {
  const int breite = qMin(kKnopfBreite, zelle.width());
  return QRect(zelle.right() - breite + 1, zelle.top(), breite, zelle.height());
}

// The entries of a choice list, "\n" between them; empty entries offer nothing.
std::vector<std::string> Eintraege(const std::string& liste) {
  std::vector<std::string> eintraege;
  size_t anfang = 0;
  while (anfang < liste.size()) {
    size_t ende = liste.find('\n', anfang);
    if (ende == std::string::npos) ende = liste.size();
    if (ende > anfang) eintraege.push_back(liste.substr(anfang, ende - anfang));
    anfang = ende + 1;
  }
  return eintraege;
}

QByteArray Bytes(const std::string& text) {
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The Qt model over the cell model: data rows and columns from 1 in the cell model are rows and
// columns from 0 here; row 0 and column 0 are the header texts.
class CQtGridModell : public QAbstractTableModel {
 public:
  explicit CQtGridModell(QObject* eltern) : QAbstractTableModel(eltern) {}

  void Neu(CKombiGrid* grid) {
    beginResetModel();
    m_grid = grid;
    m_zeilen = grid != nullptr ? grid->Zeilen() : 0;
    m_spalten = grid != nullptr ? grid->Spalten() : 0;
    endResetModel();
  }

  void ZelleGeaendert(int zeile, int spalte) {
    if (zeile == 0 && spalte >= 1 && spalte <= m_spalten) {
      emit headerDataChanged(Qt::Horizontal, spalte - 1, spalte - 1);
    } else if (spalte == 0 && zeile >= 1 && zeile <= m_zeilen) {
      emit headerDataChanged(Qt::Vertical, zeile - 1, zeile - 1);
    } else if (zeile >= 1 && zeile <= m_zeilen && spalte >= 1 && spalte <= m_spalten) {
      const QModelIndex i = index(zeile - 1, spalte - 1);
      emit dataChanged(i, i);
    }
  }

  int rowCount(const QModelIndex& eltern) const override { return eltern.isValid() ? 0 : m_zeilen; }
  int columnCount(const QModelIndex& eltern) const override {
    return eltern.isValid() ? 0 : m_spalten;
  }

  QVariant data(const QModelIndex& i, int rolle) const override {
    if (m_grid == nullptr || !i.isValid()) return {};
    const int zeile = i.row() + 1;
    const int spalte = i.column() + 1;
    switch (rolle) {
      case Qt::DisplayRole: {
        // Blanks at the end show nothing but would shorten what fits; they stay in the cell.
        const std::string& text = m_grid->Text(zeile, spalte);
        return ZuQt(std::string_view(text).substr(0, text.find_last_not_of(' ') + 1));
      }
      case Qt::EditRole:
        return ZuQt(m_grid->Text(zeile, spalte));
      case CQtGrid::kBytesRolle:
        return Bytes(m_grid->Text(zeile, spalte));
      case CQtGrid::kListenRolle:
        return m_grid->Typ(zeile, spalte) == CKombiGrid::ZellTyp::Auswahlliste;
      default:
        return {};
    }
  }

  QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override {
    if (m_grid == nullptr || rolle != Qt::DisplayRole) return {};
    return richtung == Qt::Horizontal ? ZuQt(m_grid->Text(0, abschnitt + 1))
                                      : ZuQt(m_grid->Text(abschnitt + 1, 0));
  }

  Qt::ItemFlags flags(const QModelIndex& i) const override {
    if (!i.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
  }

  bool setData(const QModelIndex& i, const QVariant& wert, int rolle) override {
    if (m_grid == nullptr || !i.isValid()) return false;
    std::string text;
    if (rolle == CQtGrid::kBytesRolle) {
      text = wert.toByteArray().toStdString();
    } else if (rolle == Qt::EditRole) {
      text = AusQt(wert.toString());
    } else {
      return false;
    }
    return m_grid->Eingabe(i.row() + 1, i.column() + 1, text);
  }

 private:
  CKombiGrid* m_grid = nullptr;
  int m_zeilen = 0;
  int m_spalten = 0;
};

// Editors and drawing of the cells: a line editor for a text cell, a drop-down list for a list
// cell, whose entries carry their bytes so that the chosen one reads back unchanged (trailing
// blanks included).
class CQtZellDelegat : public QStyledItemDelegate {
 public:
  explicit CQtZellDelegat(CQtGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

  QWidget* Offen() const { return m_offen; }

  QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& option,
                        const QModelIndex& i) const override {
    QWidget* editor = nullptr;
    if (i.data(CQtGrid::kListenRolle).toBool() && m_grid->Grid() != nullptr) {
      auto* liste = new QComboBox(eltern);
      liste->setEditable(false);
      for (const std::string& eintrag :
           Eintraege(m_grid->Grid()->Auswahl(i.row() + 1, i.column() + 1))) {
        liste->addItem(ZuQt(eintrag), Bytes(eintrag));
      }
      // A pick from the list is the edit: it goes into the cell at once.
      auto* delegat = const_cast<CQtZellDelegat*>(this);
      QObject::connect(liste, &QComboBox::activated, delegat, [delegat, liste] {
        emit delegat->commitData(liste);
        emit delegat->closeEditor(liste, QAbstractItemDelegate::NoHint);
      });
      editor = liste;
    } else {
      editor = QStyledItemDelegate::createEditor(eltern, option, i);
    }
    m_offen = editor;
    return editor;
  }

  void setEditorData(QWidget* editor, const QModelIndex& i) const override {
    if (auto* liste = qobject_cast<QComboBox*>(editor)) {
      liste->setCurrentIndex(liste->findData(i.data(CQtGrid::kBytesRolle)));
      return;
    }
    QStyledItemDelegate::setEditorData(editor, i);
  }

  void setModelData(QWidget* editor, QAbstractItemModel* modell,
                    const QModelIndex& i) const override {
    if (auto* liste = qobject_cast<QComboBox*>(editor)) {
      // Nothing picked (a value that is not in the list): the cell keeps its value.
      if (liste->currentIndex() >= 0)
        modell->setData(i, liste->currentData(), CQtGrid::kBytesRolle);
      return;
    }
    QStyledItemDelegate::setModelData(editor, modell, i);
  }

  void destroyEditor(QWidget* editor, const QModelIndex& i) const override {
    if (m_offen == editor) m_offen = nullptr;
    QStyledItemDelegate::destroyEditor(editor, i);
  }

  void paint(QPainter* maler, const QStyleOptionViewItem& option,
             const QModelIndex& i) const override {
    if (!i.data(CQtGrid::kListenRolle).toBool()) {
      QStyledItemDelegate::paint(maler, option, i);
      return;
    }
    const QRect knopf = KnopfIn(option.rect);
    QStyleOptionViewItem text = option;
    text.rect.setRight(knopf.left() - 1);
    QStyledItemDelegate::paint(maler, text, i);
    const QWidget* widget = option.widget;
    QStyle* stil = widget != nullptr ? widget->style() : nullptr;
    if (stil == nullptr) return;
    QStyleOptionButton bevel;
    bevel.initFrom(widget);
    bevel.rect = knopf;
    bevel.state |= QStyle::State_Raised;
    stil->drawControl(QStyle::CE_PushButtonBevel, &bevel, maler, widget);
    QStyleOption pfeil = bevel;
    pfeil.rect = knopf.adjusted(3, 0, -3, 0);
    stil->drawPrimitive(QStyle::PE_IndicatorArrowDown, &pfeil, maler, widget);
  }

 private:
  CQtGrid* m_grid;
  mutable QPointer<QWidget> m_offen;
};

CQtGrid::CQtGrid(int id, QWidget* eltern)
    : QTableView(eltern),
      m_id(id),
      m_modell(new CQtGridModell(this)),
      m_delegat(new CQtZellDelegat(this)) {
  setModel(m_modell);
  setItemDelegate(m_delegat);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                  QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  setWordWrap(false);
  setFocusPolicy(Qt::StrongFocus);
  horizontalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setDefaultSectionSize(CKombiGrid::kStandardBreite);
  horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(CKombiGrid::kStandardHoehe);
  verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  verticalHeader()->setHighlightSections(false);
  ZeigeMasse();
}

CQtGrid::~CQtGrid() {
  if (m_grid != nullptr && m_grid->Ansicht() == this) m_grid->SetzeAnsicht(nullptr);
}

void CQtGrid::Verbinde(CKombiGrid* grid) {
  VerwirfEditor();
  if (m_grid != nullptr && m_grid->Ansicht() == this) m_grid->SetzeAnsicht(nullptr);
  m_grid = grid;
  if (m_grid != nullptr) m_grid->SetzeAnsicht(this);
  m_modell->Neu(m_grid);
  ZeigeMasse();
}

void CQtGrid::ZeigeMasse() {
  if (m_grid == nullptr) {
    verticalHeader()->setVisible(false);
    return;
  }
  // Column 0 is the row headers, row 0 the column headers.
  const int kopfBreite = m_grid->Spaltenbreite(0);
  verticalHeader()->setVisible(kopfBreite > 0);
  if (kopfBreite > 0) verticalHeader()->setFixedWidth(kopfBreite);
  const int kopfHoehe = m_grid->Zeilenhoehe(0);
  horizontalHeader()->setVisible(kopfHoehe > 0);
  if (kopfHoehe > 0) horizontalHeader()->setFixedHeight(kopfHoehe);
  for (int s = 1; s <= m_grid->Spalten(); ++s) {
    const int breite = m_grid->Spaltenbreite(s);
    setColumnHidden(s - 1, breite <= 0);
    if (breite > 0 && columnWidth(s - 1) != breite) setColumnWidth(s - 1, breite);
  }
  for (int z = 1; z <= m_grid->Zeilen(); ++z) {
    const int hoehe = m_grid->Zeilenhoehe(z);
    if (isRowHidden(z - 1) != (hoehe <= 0)) setRowHidden(z - 1, hoehe <= 0);
    if (hoehe > 0 && rowHeight(z - 1) != hoehe) setRowHeight(z - 1, hoehe);
  }
  // Header cells drawn without borders, as the fills ask for it.
  const bool ohneRahmen = m_grid->SpaltenkopfStil() == CRahmen::Unsichtbar() ||
                          m_grid->ZeilenkopfStil() == CRahmen::Unsichtbar();
  const QString stil = ohneRahmen ? QStringLiteral(
                                        "QHeaderView::section { border: none; padding: 0px 2px; "
                                        "background-color: palette(button); }")
                                  : QString();
  if (horizontalHeader()->styleSheet() != stil) horizontalHeader()->setStyleSheet(stil);
  if (verticalHeader()->styleSheet() != stil) verticalHeader()->setStyleSheet(stil);
}

void CQtGrid::Geaendert(const CKombiGrid& /*grid*/, const CGridOperation& op) {
  using Art = CGridOperation::Art;
  switch (op.art) {
    case Art::Initialisieren:
    case Art::Zeilenzahl:
    case Art::Spaltenzahl:
      VerwirfEditor();
      m_modell->Neu(m_grid);
      ZeigeMasse();
      break;
    case Art::Spaltenbreite:
    case Art::Zeilenhoehe:
    case Art::ZeilenkopfStil:
    case Art::SpaltenkopfStil:
      ZeigeMasse();
      break;
    case Art::Wert:
    case Art::Auswahlliste:
    case Art::Eingabe:
      m_modell->ZelleGeaendert(op.zeile, op.spalte);
      break;
    case Art::AktuelleZelle:
      if (op.zeile >= 1 && op.spalte >= 1) {
        const QModelIndex i = m_modell->index(op.zeile - 1, op.spalte - 1);
        setCurrentIndex(i);
        scrollTo(i);
      }
      break;
    case Art::Rollbalken:
      // Mode 10, the only one the fills use: a bar is shown when the content needs it.
      setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      break;
    case Art::Optionen:
      // Key repetition and a drawing option of the kit: Qt's own behaviour serves for both.
      break;
  }
  viewport()->update();
}

void CQtGrid::UebernimmOffenenEditor() {
  if (QWidget* editor = m_delegat->Offen()) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

void CQtGrid::UebernimmEditor(CKombiGrid& /*grid*/) { UebernimmOffenenEditor(); }

bool CQtGrid::VerwirfEditor() {
  QWidget* editor = m_delegat->Offen();
  if (editor == nullptr) return false;
  closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
  return true;
}

bool CQtGrid::EditorOffen() const { return m_delegat->Offen() != nullptr; }

void CQtGrid::NaechsteZelle(bool rueckwaerts) {
  UebernimmOffenenEditor();
  const int zeilen = m_modell->rowCount({});
  const int spalten = m_modell->columnCount({});
  std::vector<int> sichtbar;
  for (int s = 0; s < spalten; ++s) {
    if (!isColumnHidden(s)) sichtbar.push_back(s);
  }
  if (zeilen == 0 || sichtbar.empty()) return;
  const QModelIndex jetzt = currentIndex();
  int zeile = 0;
  int spalte = sichtbar.front();
  if (jetzt.isValid()) {
    zeile = jetzt.row();
    spalte = jetzt.column();
    int nachbar = -1;
    for (int s : sichtbar) {
      if (!rueckwaerts && s > spalte && nachbar < 0) nachbar = s;
      if (rueckwaerts && s < spalte) nachbar = s;
    }
    if (nachbar >= 0) {
      spalte = nachbar;
    } else if (!rueckwaerts && zeile + 1 < zeilen) {
      ++zeile;
      spalte = sichtbar.front();
    } else if (rueckwaerts && zeile > 0) {
      --zeile;
      spalte = sichtbar.back();
    }
  }
  const QModelIndex neu = m_modell->index(zeile, spalte);
  setCurrentIndex(neu);
  scrollTo(neu);
  setFocus(Qt::TabFocusReason);
}

QRect CQtGrid::KnopfRechteck(const QModelIndex& index) const {
  if (!index.isValid() || !index.data(kListenRolle).toBool()) return {};
  return KnopfIn(visualRect(index));
}

void CQtGrid::ZellKnopf(CKombiGrid& /*grid*/, int zeile, int spalte) {
  if (m_knopfEmpfaenger) m_knopfEmpfaenger(zeile, spalte);
}

void CQtGrid::mousePressEvent(QMouseEvent* ereignis) {
  const QPoint punkt = ereignis->position().toPoint();
  const QModelIndex i = indexAt(punkt);
  if (ereignis->button() != Qt::LeftButton || !KnopfRechteck(i).contains(punkt)) {
    QTableView::mousePressEvent(ereignis);
    return;
  }
  // The button of a list cell: the parent dialog hears of the click, and the list opens.
  ereignis->accept();
  setCurrentIndex(i);
  QPointer<CQtGrid> selbst(this);
  if (m_grid != nullptr) m_grid->ZellKnopfGeklickt(i.row() + 1, i.column() + 1);
  if (selbst == nullptr || m_grid == nullptr) return;
  edit(i);
  if (auto* liste = qobject_cast<QComboBox*>(m_delegat->Offen())) liste->showPopup();
}

}  // namespace plattform
