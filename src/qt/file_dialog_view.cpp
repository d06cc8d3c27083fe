#include "qt/file_dialog_view.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>
#include <algorithm>

namespace merivane {

namespace {

// The columns of the dialog's file model.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

// Writes the size and date columns with the default locale.
class LocalisedFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (files == nullptr || role != Qt::DisplayRole) {
            return QIdentityProxyModel::data(index, role);
        }
        const QModelIndex file = mapToSource(index);
        if (index.column() == kDateColumn) {
            return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        }
        if (index.column() == kSizeColumn && !files->isDir(file)) {
            return QLocale().formattedDataSize(files->size(file));
        }
        return QIdentityProxyModel::data(index, role);
    }
};

}  // namespace

void showFilesInTheInterfacesLanguage(QFileDialog& dialog) {
    dialog.setProxyModel(new LocalisedFileColumns(&dialog));
    // The widths come from the last dialog the user resized, or from Qt's
    // English titles: a longer title would be cut.
    auto* detail = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (detail == nullptr) {
        return;
    }
    QHeaderView& header = *detail->header();
    for (int column = 0; column < header.count(); ++column) {
        header.resizeSection(column,
                             std::max(header.sectionSize(column), header.sectionSizeHint(column)));
    }
}

}  // namespace merivane
