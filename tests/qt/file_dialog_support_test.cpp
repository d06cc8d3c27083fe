/*
 * Tests the helpers that turn the forms' file-dialog settings into what Qt's file dialogs take: a
 * pipe-separated filter string, a typed file name that may lack its extension, and the folder plus
 * name a dialog opens on. Each helper is a free function called alone, with no shared state and no
 * order of calls. The first two tests run tables of cases and print the input of any case that
 * fails.
 */
#include "qt/file_dialog_support.h"

#include <gtest/gtest.h>

#include <QDir>

namespace merivane {
namespace {

// One filter case: the forms' filter string and the Qt filter toQtFileFilter must return for it.
struct FilterCase {
    std::string forms;
    QString qt;
};

TEST(ToQtFileFilter, ConvertsDescriptionPatternPairs) {
    // A lone pattern or an empty description takes the pattern as its description, semicolons
    // between patterns become spaces, spaces around each part are dropped, and an empty string
    // gives an empty filter.
    const FilterCase cases[] = {
        {"PDF|*.pdf", "PDF (*.pdf)"},
        {"Dial|*.mvd|All|*.*", "Dial (*.mvd);;All (*.*)"},
        {"*.mvd", "*.mvd (*.mvd)"},
        {"|*.dxf", "*.dxf (*.dxf)"},
        {"Images|*.bmp;*.jpg", "Images (*.bmp *.jpg)"},
        {"Dial | *.mvd ", "Dial (*.mvd)"},
        {"", ""},
    };
    for (const FilterCase& c : cases) {
        EXPECT_EQ(toQtFileFilter(c.forms), c.qt) << c.forms;
    }
}

// One extension case: the name as typed, the default extension, and the name the helper must
// return.
struct ExtensionCase {
    std::string typed;
    std::string extension;
    std::string used;
};

TEST(WithDefaultExtension, AppendsOnlyToNamesWithoutOne) {
    // The extension is looked for only in the last path component, so the dot in "my.folder" does
    // not count; a leading dot on the extension is not doubled, and an empty extension or an empty
    // name is returned unchanged.
    const ExtensionCase cases[] = {
        {"dial", "mvd", "dial.mvd"},
        {"dial.mvd", "mvd", "dial.mvd"},
        {"dial.txt", "mvd", "dial.txt"},
        {"/home/u/my.folder/dial", "mvd", "/home/u/my.folder/dial.mvd"},
        {"/home/u/dial", ".pdf", "/home/u/dial.pdf"},
        {"dial", "", "dial"},
        {"", "mvd", ""},
    };
    for (const ExtensionCase& c : cases) {
        EXPECT_EQ(withDefaultExtension(c.typed, c.extension), c.used)
            << c.typed << " + " << c.extension;
    }
}

TEST(InitialDialogPath, JoinsFolderAndProposedName) {
    EXPECT_EQ(initialDialogPath("/tmp", "Image.bmp"), "/tmp/Image.bmp");
    EXPECT_EQ(initialDialogPath("/tmp", ""), "/tmp");
}

// A name with * or ? is a pattern, not a file to propose, so only the folder is returned.
TEST(InitialDialogPath, WildcardNameProposesOnlyTheFolder) {
    EXPECT_EQ(initialDialogPath("/tmp", "*.mvd"), "/tmp");
    EXPECT_EQ(initialDialogPath("/tmp", "dial?.mvd"), "/tmp");
}

TEST(InitialDialogPath, EmptyFolderIsTheCurrentFolder) {
    // An empty folder is resolved against the process's current directory.
    EXPECT_EQ(initialDialogPath("", "x.mvd"), QDir::current().absoluteFilePath("x.mvd"));
}

}  // namespace
}  // namespace merivane
