// Driving real Qt windows from a test, as a user does: find a dialog and its controls by id,
// click cells, buttons and list entries, press keys. A dialog runs in its own modal loop, so the
// user's steps are played by a driver from Qt's event loop: each step either acts (and the action
// is posted, so that a message box or dialog it opens never blocks the driver) or waits for the
// state it expects. A step that keeps waiting fails the test and closes every open window, so a
// test never hangs.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>

namespace guihilfe {

// Gives the environment a locale, as a user's session has one. Qt would take it over when it
// starts (and without one it would switch to C.UTF-8 and say so); the host's locale must stay.
inline void GebietsschemaInDerUmgebung() {
  if (std::getenv("LC_ALL") == nullptr && std::getenv("LANG") == nullptr) {
    setenv("LC_ALL", "C.UTF-8", 1);
  }
}

// Role of the grid's Qt model that holds a cell's bytes (Windows-1252).
inline constexpr int kBytesRolle = Qt::UserRole + 1;

// The modal window that is active now if its objectName is name (a template id or "Meldung").
inline QWidget* Modal(const QString& name) {
  QWidget* w = QApplication::activeModalWidget();
  return w != nullptr && w->objectName() == name ? w : nullptr;
}

inline QWidget* Element(QWidget* fenster, int id) {
  return fenster != nullptr ? fenster->findChild<QWidget*>(QString::number(id)) : nullptr;
}

inline QTableView* Tabelle(QWidget* fenster, int id) {
  return qobject_cast<QTableView*>(Element(fenster, id));
}

inline QModelIndex Zelle(QTableView* tabelle, int zeile, int spalte) {
  return tabelle->model()->index(zeile - 1, spalte - 1);
}

// The bytes of a grid cell, as the model holds them.
inline QByteArray Bytes(QTableView* tabelle, int zeile, int spalte) {
  return Zelle(tabelle, zeile, spalte).data(kBytesRolle).toByteArray();
}

inline void Klicke(QWidget* widget, QPoint punkt = {}) {
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                    punkt.isNull() ? widget->rect().center() : punkt);
}

// A click into cell (zeile, spalte), counted from 1 as the dialogs count.
inline void KlickeZelle(QTableView* tabelle, int zeile, int spalte) {
  const QModelIndex i = Zelle(tabelle, zeile, spalte);
  tabelle->scrollTo(i);
  Klicke(tabelle->viewport(), tabelle->visualRect(i).center());
}

// A click on the button at the right edge of a drop-down list cell.
inline void KlickeZellKnopf(QTableView* tabelle, int zeile, int spalte) {
  const QModelIndex i = Zelle(tabelle, zeile, spalte);
  tabelle->scrollTo(i);
  const QRect r = tabelle->visualRect(i);
  Klicke(tabelle->viewport(), QPoint(r.right() - 3, r.center().y()));
}

// The drop-down list that is open in a grid, or nullptr.
inline QComboBox* OffeneListe(QTableView* tabelle) {
  if (tabelle == nullptr) return nullptr;
  // Closed editors linger until Qt deletes them: the open list is the one that shows.
  for (QComboBox* liste : tabelle->viewport()->findChildren<QComboBox*>()) {
    if (liste->view()->isVisible()) return liste;
  }
  return nullptr;
}

// Clicks the entry whose text is eintrag (blanks included) in the open list.
inline bool KlickeEintrag(QComboBox* liste, const QString& eintrag) {
  const int i = liste->findText(eintrag, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (i < 0) return false;
  const QRect r = liste->view()->visualRect(liste->model()->index(i, 0));
  Klicke(liste->view()->viewport(), r.center());
  return true;
}

// A key pressed and released where the keyboard focus is, as the keyboard would send it.
inline void Taste(int taste, Qt::KeyboardModifiers zusatz = Qt::NoModifier,
                  const QString& text = {}) {
  QWidget* ziel = QApplication::focusWidget();
  ASSERT_NE(ziel, nullptr) << "keine Tastatureingabe möglich: kein Fokus";
  QKeyEvent runter(QEvent::KeyPress, taste, zusatz, text);
  QApplication::sendEvent(ziel, &runter);
  if (QWidget* jetzt = QApplication::focusWidget()) {
    QKeyEvent hoch(QEvent::KeyRelease, taste, zusatz, text);
    QApplication::sendEvent(jetzt, &hoch);
  }
}

// Types text key by key. Each character's key code is its capital's code point, as Qt numbers
// the keys of the Latin-1 characters (the first key opens a cell's editor).
inline void Tippe(const QString& text) {
  for (QChar c : text) Taste(c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

inline QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// The driver of the user's steps.
class CFahrer {
 public:
  // true: the step is done; false: not yet, try again.
  using Schritt = std::function<bool()>;

  // Steps may be planned before Qt runs; they are played once Starte has been called with Qt
  // running (the module may create the application object only inside the call under test).
  void Starte() {
    if (m_takt != nullptr) return;
    m_takt = new QTimer;  // lives as long as the application object: never deleted
    m_takt->setInterval(1);
    QObject::connect(m_takt, &QTimer::timeout, [this] { Takt(); });
    m_takt->start();
  }

  // Waits until bedingung holds.
  CFahrer& Warte(std::string name, Schritt bedingung) {
    m_schritte.push_back({std::move(name), std::move(bedingung)});
    return *this;
  }
  // Acts once bereit holds; the action runs posted.
  CFahrer& Tu(std::string name, std::function<void()> tat) {
    m_schritte.push_back({std::move(name), [tat] {
                            QMetaObject::invokeMethod(qApp, tat, Qt::QueuedConnection);
                            return true;
                          }});
    return *this;
  }
  // Waits for the modal window name (a template id or "Meldung"), then acts on it.
  CFahrer& In(const QString& fenster, std::string name, std::function<void(QWidget*)> tat) {
    Warte("warte auf Fenster " + fenster.toStdString() + " für: " + name, [fenster] {
      QWidget* w = Modal(fenster);
      return w != nullptr && QApplication::activeWindow() == w;
    });
    return Tu(std::move(name), [fenster, tat] {
      QWidget* w = Modal(fenster);
      if (w == nullptr) {
        ADD_FAILURE() << "Fenster " << fenster.toStdString() << " ist nicht mehr offen";
        return;
      }
      tat(w);
    });
  }
  // Clicks a button of the modal window by id.
  CFahrer& Knopf(const QString& fenster, int id) {
    return In(fenster, "Knopf " + std::to_string(id), [id](QWidget* w) {
      QWidget* knopf = Element(w, id);
      ASSERT_NE(knopf, nullptr) << "kein Knopf " << id;
      Klicke(knopf);
    });
  }
  // Answers the message box whose text contains teil with the button of objectName knopf
  // ("OK", "Ja", "Nein").
  CFahrer& Meldung(const QString& teil, const QString& knopf) {
    return In(QStringLiteral("Meldung"), "Meldung " + teil.toStdString(),
              [teil, knopf](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->windowTitle(), QStringLiteral("Lastmix"));
                EXPECT_TRUE(box->text().contains(teil)) << box->text().toStdString();
                auto* k = box->findChild<QAbstractButton*>(knopf);
                ASSERT_NE(k, nullptr) << knopf.toStdString();
                Klicke(k);
              });
  }

  bool Fertig() const { return m_schritte.empty(); }
  // Forgets every step, message and failure: the next test starts afresh.
  void Neu() {
    m_schritte.clear();
    m_gewartet = 0;
    m_abbruch = false;
    m_meldungen.clear();
  }
  // Every message box text seen, in order.
  const QStringList& Meldungen() const { return m_meldungen; }

 private:
  struct CEintrag {
    std::string name;
    Schritt schritt;
  };
  // Idle turns of the event loop that a step may wait before it counts as stuck.
  static constexpr int kGeduld = 5000;

  void Takt() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      if (box != m_letzteBox) m_meldungen << box->text();
      m_letzteBox = box;
    }
    if (m_abbruch) {
      // Close what is still open, innermost first, as the close box would.
      if (QWidget* w = QApplication::activeModalWidget()) {
        QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
      }
      return;
    }
    if (m_schritte.empty()) {
      if (QApplication::activeModalWidget() != nullptr && ++m_gewartet > kGeduld) {
        ADD_FAILURE() << "ein Fenster blieb offen, ohne dass ein Schritt geplant war";
        m_abbruch = true;
      }
      return;
    }
    CEintrag& jetzt = m_schritte.front();
    if (jetzt.schritt()) {
      m_schritte.pop_front();
      m_gewartet = 0;
    } else if (++m_gewartet > kGeduld) {
      ADD_FAILURE() << "Schritt kam nicht zustande: " << jetzt.name;
      m_schritte.clear();
      m_abbruch = true;
    }
  }

  QTimer* m_takt = nullptr;
  std::deque<CEintrag> m_schritte;
  int m_gewartet = 0;
  bool m_abbruch = false;
  QStringList m_meldungen;
  QPointer<QWidget> m_letzteBox;
};

}  // namespace guihilfe
