#include "qt/file_dialog_view.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "qt/qt_translations.h"

namespace merivane {
namespace {

// In Italian and French the open and save dialogs write a file's date and
// size as the language writes them (not "13 Dec 2026" from the C locale)
// and show each column's title whole (not "Dimensior").
TEST(FileDialogView, DatesSizesAndColumnTitlesInTheInterfacesLanguage) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("meridiana.mvd"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2500, 'x'));
        file.close();
        // A date whose day and month cannot be mixed up, in the afternoon.
        const QDateTime modified(QDate(2024, 12, 13), QTime(15, 4));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    struct Case {
        const char* language;
        const char* date;
        const char* size;
    };
    const Case cases[] = {{"it", "13/12/24 15:04", "2,44 KiB"},
                          {"fr", "13/12/2024 15:04", "2,44 Kio"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const QtTranslations language(c.language);
        QFileDialog dialog(nullptr, QString(), folder.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        showFilesInTheInterfacesLanguage(dialog);
        auto* detail = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(detail, nullptr);
        QAbstractItemModel& files = *detail->model();
        // The model reads the folder in a thread of its own.
        QModelIndex row;
        const bool read = QTest::qWaitFor(
            [&] {
                const QModelIndex root = detail->rootIndex();
                for (int r = 0; r < files.rowCount(root); ++r) {
                    if (files.index(r, 0, root).data().toString() == "meridiana.mvd") {
                        row = files.index(r, 0, root);
                    }
                }
                return row.isValid();
            },
            20000);
        ASSERT_TRUE(read) << "the folder was not read";
        EXPECT_EQ(files.index(row.row(), 3, row.parent()).data().toString(),
                  QString::fromUtf8(c.date));
        EXPECT_EQ(files.index(row.row(), 1, row.parent()).data().toString(),
                  QString::fromUtf8(c.size));

        const QHeaderView& header = *detail->header();
        for (int column = 0; column < header.count(); ++column) {
            const QString title = files.headerData(column, Qt::Horizontal).toString();
            SCOPED_TRACE(title.toStdString());
            EXPECT_GE(header.sectionSize(column),
                      QFontMetrics(header.font()).horizontalAdvance(title));
        }
    }
}

}  // namespace
}  // namespace merivane
