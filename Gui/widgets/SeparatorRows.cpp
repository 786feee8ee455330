/*
 * Gives the lists of marked combo boxes an accessibility tree of their own.
 * readSeparatorsAsSeparators marks a box and installs one factory; when Qt asks for the interface
 * of that box's list view, the factory answers with a ListInterface, which makes a RowInterface
 * for a row when it is asked for and keeps its registered id. Rows copy nothing from the model:
 * text, state and place are read afresh at each call. A box must be marked before its view's
 * interface is first asked for, since Qt keeps the interface it has made for an object.
 */
#include "widgets/SeparatorRows.h"

#include <QComboBox>
#include <QListView>
#include <QPointer>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAccessibleObject>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <map>

namespace qel::trestan {
namespace {

// One row of the list: an entry, or a separator.
class RowInterface : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  RowInterface(QListView* view, const QModelIndex& index) : m_view(view), m_index(index) {}

  // The view can be deleted and the row removed while a screen reader still holds this interface,
  // so methods that use the view or the row's data test this first.
  bool isValid() const override { return m_view && m_index.isValid(); }
  // A row is no QObject, so Qt can find it only through the id that ListInterface::child
  // registers.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    // The separator's marker is itself an accessible description, and would be read aloud if it
    // were passed on here.
    if (!isValid() || separator()) return {};
    if (t == QAccessible::Name) {
      const QString spoken = m_index.data(Qt::AccessibleTextRole).toString();
      return spoken.isEmpty() ? m_index.data(Qt::DisplayRole).toString() : spoken;
    }
    if (t == QAccessible::Description) return m_index.data(Qt::AccessibleDescriptionRole).toString();
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    // visualRect counts from the viewport's corner, while accessibility wants screen coordinates;
    // the size needs no mapping.
    const QRect area = m_view->visualRect(m_index);
    return QRect(m_view->viewport()->mapToGlobal(area.topLeft()), area.size());
  }
  QAccessible::Role role() const override { return separator() ? QAccessible::Separator : QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State st;
    if (!isValid()) return st;
    if (!m_view->isVisible() || m_view->isRowHidden(m_index.row())) st.invisible = true;
    // A separator may be reported invisible, but stops here so that it is never selectable,
    // focusable or disabled.
    if (separator()) return st;
    const bool enabled = (m_index.flags() & Qt::ItemIsEnabled) != 0;
    if (!enabled) st.disabled = true;
    st.selectable = true;
    st.focusable = true;
    if (m_view->selectionModel() && m_view->selectionModel()->isSelected(m_index)) st.selected = true;
    // The same two conditions as ListInterface::focusChild, so that the list and its row agree on
    // where the focus is.
    if (m_view->currentIndex() == QModelIndex(m_index) && m_view->hasFocus()) st.focused = true;
    return st;
  }

  // A separator offers no action interface, so a client finds nothing to press on it.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface && !separator() ? static_cast<QAccessibleActionInterface*>(this)
                                                                : nullptr;
  }
  QStringList actionNames() const override { return {toggleAction()}; }
  void doAction(const QString& name) override {
    // Choosing an entry selects it in the list, as Qt's own list items do; the drop-down
    // makes the selection its choice.
    if (name != toggleAction() || !isValid() || !m_view->selectionModel()) return;
    m_view->selectionModel()->select(m_index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  bool sameRow(const QModelIndex& index) const { return m_index == index; }

 private:
  // An index whose row is gone yields no data and so counts as no separator: a dead row has the
  // role ListItem.
  bool separator() const { return isSeparatorRow(m_index); }

  QPointer<QListView> m_view;
  // Moves with its row when others are inserted or removed above it, which is how sameRow notices
  // that a kept interface no longer belongs to the position it is filed under.
  QPersistentModelIndex m_index;
};

// The list: every row, in its place.
class ListInterface : public QAccessibleObject {
 public:
  explicit ListInterface(QListView* view) : QAccessibleObject(view) {}
  // Qt's registry owns the registered rows, so they have to be deleted through it by id.
  ~ListInterface() override { forgetRows(); }

  QListView* view() const { return static_cast<QListView*>(object()); }

  QAccessibleInterface* parent() const override {
    // Inside a drop-down the list sits in the drop-down's popup frame: its parent is the drop-down.
    QObject* up = view()->parent();
    if (up && up->inherits("QComboBoxPrivateContainer")) up = up->parent();
    return QAccessible::queryAccessibleInterface(up ? up : static_cast<QObject*>(qApp));
  }
  // Without a model the count is 0, and the range check in child then returns before the model is
  // used.
  int childCount() const override { return view()->model() ? view()->model()->rowCount(view()->rootIndex()) : 0; }
  // Returns the same interface for a row as long as it stays in place. If row 3 was handed out and
  // a row is then inserted at 0, the kept index has moved to 4; the next child(3) finds the
  // mismatch, deletes the old interface and registers a new one.
  QAccessibleInterface* child(int i) const override {
    if (i < 0 || i >= childCount()) return nullptr;
    const QModelIndex index = view()->model()->index(i, view()->modelColumn(), view()->rootIndex());
    auto found = m_rows.find(i);
    if (found != m_rows.end()) {
      auto* kept = static_cast<RowInterface*>(QAccessible::accessibleInterface(found->second));
      if (kept && kept->isValid() && kept->sameRow(index)) return kept;
      QAccessible::deleteAccessibleInterface(found->second);
      m_rows.erase(found);
    }
    auto* row = new RowInterface(view(), index);
    // Registering hands the row over to Qt. The id is kept rather than the pointer, since looking
    // up an id that has been deleted gives null.
    m_rows[i] = QAccessible::registerAccessibleInterface(row);
    return row;
  }
  // Finds only rows that child has already handed out; for others it returns -1.
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (const auto& [i, id] : m_rows)
      if (QAccessible::accessibleInterface(id) == child) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // A point below the last row, or outside the rows, gives an invalid index and so no child.
    const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? child(index.row()) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const QModelIndex index = view()->currentIndex();
    return index.isValid() && view()->hasFocus() ? child(index.row()) : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? view()->accessibleName() : QString();
  }
  QRect rect() const override {
    const QWidget* w = view();
    return w->isVisible() ? QRect(w->mapToGlobal(QPoint(0, 0)), w->size()) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::List; }
  QAccessible::State state() const override {
    QAccessible::State st;
    const QWidget* w = view();
    if (!w->isVisible()) st.invisible = true;
    if (w->focusPolicy() != Qt::NoFocus) st.focusable = true;
    if (w->hasFocus()) st.focused = true;
    if (!w->isEnabled()) st.disabled = true;
    return st;
  }

 private:
  void forgetRows() const {
    for (const auto& [i, id] : m_rows) QAccessible::deleteAccessibleInterface(id);
    m_rows.clear();
  }

  // Ids by row position; mutable because the const child fills and prunes it.
  mutable std::map<int, QAccessible::Id> m_rows;
};

// Marks the drop-downs whose lists are read this way.
const char* const kProperty = "separatorRowsRead";

// Returning null leaves the object to Qt's other factories, so unmarked boxes and ordinary list
// views keep their usual interfaces.
QAccessibleInterface* separatorRowsFactory(const QString& className, QObject* object) {
  // A drop-down's own list is of a class of Qt's, inside its popup frame.
  auto* view = qobject_cast<QListView*>(object);
  // Qt may ask again with the names of base classes; only the object's own class name is answered.
  if (!view || className != QLatin1String(object->metaObject()->className())) return nullptr;
  QObject* frame = view->parent();
  // The view's parent is the popup frame and the frame's parent is the box; the test of
  // box->view() then rules out another list placed there.
  auto* box = frame ? qobject_cast<QComboBox*>(frame->parent()) : nullptr;
  if (!box || box->view() != view || !box->property(kProperty).toBool()) return nullptr;
  return new ListInterface(view);
}

}  // namespace

void readSeparatorsAsSeparators(QComboBox* list) {
  // The static initialiser runs once, so marking many boxes still installs a single factory.
  static const bool installed = [] {
    QAccessible::installFactory(separatorRowsFactory);
    return true;
  }();
  (void)installed;
  list->setProperty(kProperty, true);
}

bool isSeparatorRow(const QModelIndex& index) {
  // insertSeparator writes this text into the role, so an entry given the same description would
  // count as a separator too.
  return index.data(Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
}

}  // namespace qel::trestan
