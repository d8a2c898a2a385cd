// The columns of Qt's own file dialog in the interface language. The dialog
// writes its sizes and dates in the forms of the system locale, whatever the
// interface speaks, and Qt's catalogues lack the type it gives folders and
// drives, so a French interface would show "Folder" and "28 Dec 2026". While
// installed, every file dialog of the program (the widget-based one; a
// desktop's own dialog speaks the desktop's language) gets a view of its
// file list that writes these columns in the default QLocale's forms, which
// the options make the interface language's, with the type names from the
// program's catalogue. File types come from the MIME database, which follows
// the default QLocale by itself.
#pragma once

#include <QIdentityProxyModel>

namespace GUI {

class CFileListTexts : public QIdentityProxyModel
{
    Q_OBJECT

public:
    explicit CFileListTexts(QObject* parent) : QIdentityProxyModel(parent) {}

    QVariant data(const QModelIndex& index, int role) const override;
};

// Gives every file dialog polished from now on its CFileListTexts; remove
// stops that (dialogs that have one keep it).
void InstallFileDialogTexts();
void RemoveFileDialogTexts();

} // namespace GUI
