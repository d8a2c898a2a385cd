#include "GUI_FileDialogTexts.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QTreeView>

#include <memory>

namespace GUI {

namespace {

// The columns of QFileSystemModel.
enum EColumn
{
    eSIZE = 1,
    eTYPE = 2,
    eDATE = 3
};

// The list's header keeps the sorting it shows: a new model clears the
// arrow of the sorted column, though the list stays sorted.
void SetTexts(QFileDialog* dialog)
{
    QHeaderView* header = nullptr;
    if (auto* list = dialog->findChild<QTreeView*>())
        header = list->header();
    const int column = header ? header->sortIndicatorSection() : 0;
    const Qt::SortOrder order = header ? header->sortIndicatorOrder() : Qt::AscendingOrder;
    dialog->setProxyModel(new CFileListTexts(dialog));
    if (header)
        header->setSortIndicator(column, order);
}

class CFileDialogWatcher : public QObject
{
public:
    // A dialog is polished before it is first shown, before its list is read
    // and before a file chosen in advance is selected in it, so the new view
    // of the list loses nothing.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish)
            if (auto* dialog = qobject_cast<QFileDialog*>(watched); dialog && !dialog->proxyModel())
                SetTexts(dialog);
        return false;
    }
};

std::unique_ptr<CFileDialogWatcher> g_pWatcher;

} // namespace

QVariant CFileListTexts::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const QFileInfo info = files->fileInfo(source);
    const QLocale locale;
    switch (index.column()) {
    case eSIZE:
        if (info.isFile())
            return locale.formattedDataSize(info.size());
        break;
    case eTYPE:
        // The names Qt gives what is not a file (files are named by their
        // MIME type).
        if (info.isRoot())
            return tr("Laufwerk");
        if (info.isDir())
            return tr("Ordner");
        if (info.isSymLink())
            return tr("Verknüpfung");
        if (!info.isFile())
            return tr("unbekannt");
        break;
    case eDATE:
        return locale.toString(files->lastModified(source), QLocale::ShortFormat);
    default:
        break;
    }
    return QIdentityProxyModel::data(index, role);
}

void InstallFileDialogTexts()
{
    if (g_pWatcher || !qApp)
        return;
    g_pWatcher = std::make_unique<CFileDialogWatcher>();
    qApp->installEventFilter(g_pWatcher.get());
}

void RemoveFileDialogTexts()
{
    if (g_pWatcher && qApp)
        qApp->removeEventFilter(g_pWatcher.get());
    g_pWatcher.reset();
}

} // namespace GUI
