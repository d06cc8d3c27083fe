/*
 * Checks the layer that binds a form's model controls to Qt widgets, in both directions. A model
 * change made through a setter must show in the widget, and a user action on a widget must update
 * the model and run the model's handlers. SampleForm holds one control of each kind, with handlers
 * that count their runs or change other controls, and FormViewTest pairs it with a FormView built
 * from it. Further tests use forms of their own to check stacking and caption fitting, and use
 * FormWindow to check that a top-level or MDI window follows the form's visibility, caption, size,
 * closing and modal show.
 */
#include "qt/form_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "qt/control_widgets_font.h"
#include "qt/form_view_window.h"
#include "qt/hide_counter.h"
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/command_button.h"
#include "ui/container.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/menu_item.h"
#include "ui/option_button.h"
#include "ui/scroll_bar.h"
#include "ui/text_box.h"

namespace merivane {
namespace {

// One control of each kind, with handlers that count their runs and change
// other controls, as the program's forms do.
class SampleForm : public Form {
public:
    // Every place and size here is in twips and is set before any view exists, so a view built
    // afterwards must read all of it from the model when it creates its widgets.
    SampleForm() : Form("frmSample", "Campione") {
        setClientSize(6000, 4500);  // 400 x 300 pixels

        txtValue.move(120, 120, 1500, 285);
        // The key comes by reference, so rewriting it changes the character that is typed: typing
        // "12,5" stores "12.5".
        txtValue.onKeyPress = [](int& key) {
            if (key == ',') {
                key = '.';
            }
        };
        // Counts each Change, so typing four keys one at a time gives four.
        txtValue.onChange = [this] { ++valueChanges; };

        chkShow.move(120, 480, 2400, 255);
        chkShow.setCaption("Mostra risultato");
        // The handler reads the value after the click has set it, so the label follows the tick; a
        // greyed box leaves the label hidden.
        chkShow.onClick = [this] { lblResult.setVisible(chkShow.value() == CheckBox::kTicked); };

        fraChoice.move(3000, 120, 2700, 1500);
        fraChoice.setCaption("Ore");
        // The container is set before the moves, so the buttons' coordinates are relative to the
        // frame: (120, 300) twips becomes (8, 20) pixels inside the group box.
        for (OptionButton* option : {&optItalic, &optBabylonian}) {
            option->setContainer(&fraChoice);
        }
        optItalic.move(120, 300, 2400, 255);
        optItalic.setCaption("Italiche");
        // One button of the frame's group starts selected, so the group begins with optItalic
        // checked in its widget.
        optItalic.setValue(true);
        optBabylonian.move(120, 660, 2400, 255);
        optBabylonian.setCaption("Babiloniche");
        optBabylonian.onClick = [this] { ++babylonianClicks; };
        // With no container, this button and optChart form the form's own group, separate from the
        // frame's; 3900 twips puts it 260 pixels down.
        optReport.move(120, 3900, 2400, 255);
        optReport.setCaption("Tabella");
        // A report choice clears itself so that it can be chosen again.
        optReport.onClick = [this] {
            ++reportClicks;
            // The click has already selected this button, and the group has already cleared
            // optChart, so clearing it here leaves its group with none selected.
            optReport.setValue(false);
        };

        optChart.move(3000, 3900, 2400, 255);
        optChart.setCaption("Grafico");

        lblResult.move(120, 900, 2700, 255);
        lblResult.setVisible(false);

        cmdRun.move(120, 1260, 1200, 375);
        cmdRun.setCaption("Esegui");
        // The caption is built from the model's text, not the widget's: with text "42" the label
        // reads "Valore 42".
        cmdRun.onClick = [this] { lblResult.setCaption("Valore " + txtValue.text()); };

        cboPlace.move(120, 1800, 2400, 315);
        // A drop-down list is not editable; switching to DropdownCombo later gives the combo its
        // line edit.
        cboPlace.setStyle(ComboStyle::DropdownList);
        for (const char* place : {"Roma", "Milano", "Napoli"}) {
            cboPlace.addItem(place);
        }
        // Counts choices; a Down key from no selection picks index 0 and counts one.
        cboPlace.onClick = [this] { ++placeClicks; };

        hsbStep.move(120, 2300, 2400, 255);
        hsbStep.setMax(10);
        // Change and Scroll are counted apart: arrow steps and releasing a drag run Change, each
        // move while dragging runs Scroll.
        hsbStep.onChange = [this] { ++stepChanges; };
        hsbStep.onScroll = [this] { ++stepScrolls; };

        // The ends are (8, 180) and (388, 180) pixels; the line's widget is widened by one pixel
        // on every side, giving x from 7 to 389 and y from 179 to 181, so the rectangle (7, 179,
        // 383, 3).
        linRule.setEnds(120, 2700, 5820, 2700);
        // 480 twips is a 32-pixel square until a picture is loaded, which resizes the widget to
        // the picture's own size.
        imgLogo.move(3000, 1800, 480, 480);

        // The panel is (200, 200, 180, 80) pixels; its children go in an inner area inset by its
        // two-pixel border, so (2, 2, 176, 76).
        picPanel.move(3000, 3000, 2700, 1200);
        // Container first, then the move, so (60, 60) twips lands at (4, 4) inside the panel's
        // inner area.
        txtNote.setContainer(&picPanel);
        txtNote.move(60, 60, 2400, 600);
        // A multi-line box gets a plain-text editor, and its line breaks are held as CR LF in the
        // model.
        txtNote.setMultiLine(true);

        mnuGrid.setCaption("&Griglia");
        // The handler toggles its own check mark; the view must show whatever the model holds
        // after the click.
        mnuGrid.onClick = [this] { mnuGrid.setChecked(!mnuGrid.checked()); };
        mnuFile.setCaption("&File");
        mnuFile.onClick = [this] { ++fileMenuClicks; };
        // A caption of a single dash makes the entry a separator.
        mnuLine.setCaption("-");
        mnuQuit.setCaption("&Esci");
        // Unloading from a menu handler must close the form's window as well.
        mnuQuit.onClick = [this] { unload(); };
    }

    TextBox txtValue{*this, "txtValue"};
    CheckBox chkShow{*this, "chkShow"};
    // Declared before their frame: the view must still put them in it.
    OptionButton optItalic{*this, "optItalic"};
    OptionButton optBabylonian{*this, "optBabylonian"};
    Frame fraChoice{*this, "fraChoice"};
    OptionButton optReport{*this, "optReport"};
    OptionButton optChart{*this, "optChart"};
    Label lblResult{*this, "lblResult"};
    CommandButton cmdRun{*this, "cmdRun"};
    ComboBox cboPlace{*this, "cboPlace"};
    ScrollBar hsbStep{*this, "hsbStep", Orientation::Horizontal};
    Line linRule{*this, "linRule"};
    Image imgLogo{*this, "imgLogo"};
    PictureBox picPanel{*this, "picPanel"};
    TextBox txtNote{*this, "txtNote"};
    MenuItem mnuFile{*this, "mnuFile"};
    // Entries built on mnuFile are items of its menu; they get actions, not widgets, so widgetFor
    // returns null for them.
    MenuItem mnuGrid{mnuFile, "mnuGrid"};
    MenuItem mnuLine{mnuFile, "mnuLine"};
    MenuItem mnuQuit{mnuFile, "mnuQuit"};

    // Counters raised by the handlers above; tests compare them with their values before an action
    // rather than assuming zero.
    int valueChanges = 0;
    int babylonianClicks = 0;
    int reportClicks = 0;
    int placeClicks = 0;
    int stepChanges = 0;
    int stepScrolls = 0;
    int fileMenuClicks = 0;
    int resizes = 0;
    // Counts every unload request, refused or not: a refused close followed by an accepted one
    // leaves it at two.
    int unloads = 0;
    // When true, Form_Unload answers with a nonzero cancel, which keeps the form loaded and its
    // window shown.
    bool refuseUnload = false;

protected:
    // A nonzero cancel refuses the unload; the count rises before the answer is given, so refused
    // attempts count too.
    void Form_Unload(int& cancel) override {
        ++unloads;
        cancel = refuseUnload ? 1 : 0;
    }
    // Runs once for each resize the user makes to the window.
    void Form_Resize() override { ++resizes; }
};

// Looks up a control's widget and casts it to the expected Qt class; a wrong class or a missing
// widget fails the check with the control's name.
template <typename W>
W& widgetOf(const FormView& view, const Control& control) {
    auto* widget = qobject_cast<W*>(view.widgetFor(control));
    EXPECT_NE(widget, nullptr) << control.name();
    return *widget;
}

// Keys reach the widget that has the focus, as the user's keys do.
void sendKey(QWidget& widget, int key, const QString& text = {},
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Only a focused widget in the active window handles keys as the user's do, so focus is given
    // first when the widget lacks it.
    if (!widget.hasFocus()) {
        QApplication::setActiveWindow(widget.window());
        widget.setFocus(Qt::OtherFocusReason);
    }
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    // sendEvent delivers synchronously, so the model has seen the press before the release and
    // before this function returns.
    QCoreApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(&widget, &release);
}

void type(QWidget& widget, const QString& text) {
    for (const QChar c : text) {
        // Each character goes as the key code of its upper-case form with the character itself as
        // text, as a keyboard reports letters: 'a' becomes Key_A with text "a", while ',' stays
        // ','.
        sendKey(widget, c.toUpper().unicode(), QString(c));
    }
}

class FormViewTest : public ::testing::Test {
protected:
    // Declared before the view, the form is built first and destroyed last, so the view is created
    // from a fully set-up form and never outlives it.
    SampleForm form;
    FormView view{form};
};

TEST_F(FormViewTest, EachControlGetsItsWidgetAtItsTwipPlaceInsideItsContainer) {
    struct Case {
        const Control* control;
        const char* widgetClass;
        QWidget* parent;
        QRect place;  // pixels, 15 twips each
    };
    // The frame and panel widgets are the expected parents; the note's parent is the panel's inner
    // area, one level below the panel.
    QWidget* frame = view.widgetFor(form.fraChoice);
    QWidget* panel = view.widgetFor(form.picPanel);
    QWidget* panelArea = view.widgetFor(form.txtNote)->parentWidget();
    ASSERT_NE(panelArea, nullptr);
    EXPECT_EQ(panelArea->parentWidget(), panel);
    EXPECT_EQ(panelArea->geometry(), QRect(2, 2, 176, 76));
    // Each pixel place is the twip place divided by 15: txtValue's (120, 120, 1500, 285) becomes
    // (8, 8, 100, 19), and hsbStep's 2300-twip top comes to 153.
    const Case cases[] = {
        {&form.txtValue, "QLineEdit", &view.clientArea(), {8, 8, 100, 19}},
        {&form.chkShow, "QCheckBox", &view.clientArea(), {8, 32, 160, 17}},
        {&form.fraChoice, "QGroupBox", &view.clientArea(), {200, 8, 180, 100}},
        {&form.optItalic, "QRadioButton", frame, {8, 20, 160, 17}},
        {&form.optBabylonian, "QRadioButton", frame, {8, 44, 160, 17}},
        {&form.optReport, "QRadioButton", &view.clientArea(), {8, 260, 160, 17}},
        {&form.lblResult, "QLabel", &view.clientArea(), {8, 60, 180, 17}},
        {&form.cmdRun, "QPushButton", &view.clientArea(), {8, 84, 80, 25}},
        {&form.cboPlace, "QComboBox", &view.clientArea(), {8, 120, 160, 21}},
        {&form.hsbStep, "QScrollBar", &view.clientArea(), {8, 153, 160, 17}},
        {&form.imgLogo, "QLabel", &view.clientArea(), {200, 120, 32, 32}},
        {&form.picPanel, "QFrame", &view.clientArea(), {200, 200, 180, 80}},
        // In the area inside the panel's two-pixel border.
        {&form.txtNote, "QPlainTextEdit", panelArea, {4, 4, 160, 40}},
        // The line's ends, widened by its width on every side.
        {&form.linRule, "QWidget", &view.clientArea(), {7, 179, 383, 3}},
    };
    for (const Case& c : cases) {
        // Names the control in any failure from this pass, since the checks are shared by every
        // case.
        SCOPED_TRACE(c.control->name());
        const QWidget* widget = view.widgetFor(*c.control);
        ASSERT_NE(widget, nullptr);
        // inherits accepts subclasses of the named class; the message gives the class actually
        // made.
        EXPECT_TRUE(widget->inherits(c.widgetClass)) << widget->metaObject()->className();
        EXPECT_EQ(widget->parentWidget(), c.parent);
        EXPECT_EQ(widget->geometry(), c.place);
    }
    EXPECT_EQ(view.widgetFor(form.mnuGrid), nullptr);
    // Creation order is stacking order among siblings.
    const QObjectList onForm = view.clientArea().children();
    EXPECT_LT(onForm.indexOf(view.widgetFor(form.txtValue)),
              onForm.indexOf(view.widgetFor(form.cmdRun)));
    // 6000 by 4500 twips makes a client area of 400 by 300 pixels.
    EXPECT_EQ(view.clientArea().size(), QSize(400, 300));
}

// A list that slides under a strip: the strip is created after the list but
// placed in the panel before it.
TEST(FormViewStacking, ControlsCreatedLaterStackAbove) {
    // picList is declared before picStrip, so it is created first, though picStrip is put into the
    // panel first; the test checks that creation order, not container order, decides the stacking.
    class StackForm : public Form {
    public:
        StackForm() : Form("frmStack", "") {
            setClientSize(3000, 3000);
            picPanel.move(0, 0, 3000, 3000);
            picStrip.setContainer(&picPanel);
            picStrip.move(0, 0, 3000, 300);
            picList.setContainer(&picPanel);
            // The list starts 40 pixels above the panel and is 400 pixels tall, so it covers the
            // strip's whole 20-pixel band.
            picList.move(0, -600, 3000, 6000);
        }
        PictureBox picPanel{*this, "picPanel"};
        PictureBox picList{*this, "picList"};
        PictureBox picStrip{*this, "picStrip"};
    };
    StackForm form;
    FormView view(form);
    // The picture box whose widget shows at a point of the panel.
    auto shownAt = [&view, &form](QPoint point) -> const Control* {
        // childAt may return a widget inside a box's widget, so a box also matches when its widget
        // contains the hit.
        const QWidget* hit = view.widgetFor(form.picPanel)->childAt(point);
        for (const Control* box : {&form.picStrip, &form.picList}) {
            const QWidget* widget = view.widgetFor(*box);
            if (hit == widget || widget->isAncestorOf(hit)) {
                return box;
            }
        }
        return nullptr;
    };
    // At (10, 10) both boxes cover the point, and the strip, created later, is on top; at (10,
    // 100) only the list is there.
    EXPECT_EQ(shownAt({10, 10}), &form.picStrip);
    EXPECT_EQ(shownAt({10, 100}), &form.picList);
}

TEST_F(FormViewTest, ModelChangesReachTheWidgets) {
    auto& check = widgetOf<QCheckBox>(view, form.chkShow);
    auto& edit = widgetOf<QLineEdit>(view, form.txtValue);
    auto& label = widgetOf<QLabel>(view, form.lblResult);
    auto& combo = widgetOf<QComboBox>(view, form.cboPlace);
    auto& bar = widgetOf<QScrollBar>(view, form.hsbStep);
    auto& note = widgetOf<QPlainTextEdit>(view, form.txtNote);

    // Greyed shows as partly checked; setting the value from code also runs the Click handler,
    // which is why the label appears after the tick.
    form.chkShow.setValue(CheckBox::kGreyed);
    EXPECT_EQ(check.checkState(), Qt::PartiallyChecked);
    form.chkShow.setValue(CheckBox::kTicked);
    EXPECT_EQ(check.checkState(), Qt::Checked);
    EXPECT_TRUE(label.isVisibleTo(&view)) << "chkShow_Click shows the label";
    form.chkShow.setCaption("Risultato");
    form.chkShow.setToolTip("Mostra il valore");
    form.chkShow.setEnabled(false);
    EXPECT_EQ(check.text(), "Risultato");
    EXPECT_EQ(check.toolTip(), "Mostra il valore");
    EXPECT_FALSE(check.isEnabled());
    form.chkShow.setAlignment(Alignment::Right);
    // Right alignment is shown by a right-to-left layout, putting the box after the caption.
    EXPECT_EQ(check.layoutDirection(), Qt::RightToLeft);

    form.txtValue.setText("45.5");
    form.txtValue.setSelStart(1);
    // Start 1 and length 2 over "45.5" select "5.".
    form.txtValue.setSelLength(2);
    EXPECT_EQ(edit.text(), "45.5");
    EXPECT_EQ(edit.selectedText(), "5.");
    // (300, 150, 900, 300) twips moves the widget to (20, 10, 60, 20) pixels.
    form.txtValue.move(300, 150, 900, 300);
    EXPECT_EQ(edit.geometry(), QRect(20, 10, 60, 20));
    form.txtValue.setForeColour(0x0000FF);  // red in the lowest byte
    // With red in the lowest byte, 0xFFFF00 has red 0, green 255 and blue 255, so the base colour
    // is (0, 255, 255).
    form.txtValue.setBackColour(0xFFFF00);
    EXPECT_EQ(edit.palette().color(QPalette::Active, QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(edit.palette().color(QPalette::Active, QPalette::Base), QColor(0, 255, 255));
    form.txtValue.setFontBold(true);
    EXPECT_TRUE(edit.font().bold());

    form.txtNote.setText("prima\r\nseconda");
    // The model's CR LF is shown as a single newline in the editor.
    EXPECT_EQ(note.toPlainText(), "prima\nseconda");

    form.cboPlace.setListIndex(2);
    EXPECT_EQ(combo.currentText(), "Napoli");
    // Inserting at index 0 pushes Napoli to index 3 while it stays the current item.
    form.cboPlace.addItem("Bari", 0);
    EXPECT_EQ(combo.itemText(0), "Bari");
    EXPECT_EQ(combo.currentText(), "Napoli");
    form.cboPlace.clear();
    EXPECT_EQ(combo.count(), 0);

    form.hsbStep.setValue(6);
    EXPECT_EQ(bar.value(), 6);
    form.hsbStep.setMax(4);  // the value follows into the new range
    EXPECT_EQ(bar.maximum(), 4);
    EXPECT_EQ(bar.value(), 4);

    // A docked box spans its edge of the client area.
    form.picPanel.setDock(DockEdge::Bottom);
    // Docked to the bottom, the box keeps its 80-pixel height and spans the full 400-pixel width
    // at y = 300 - 80 = 220.
    EXPECT_EQ(view.widgetFor(form.picPanel)->geometry(), QRect(0, 220, 400, 80));

    // A picture shows at its natural size.
    QTemporaryDir folder;
    const QString file = folder.filePath("logo.png");
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(file));
    // Loading the picture resizes the widget to the 20 by 10 image and keeps its top-left corner
    // at (200, 120).
    form.imgLogo.setPicture(file.toStdString());
    auto& logo = widgetOf<QLabel>(view, form.imgLogo);
    EXPECT_EQ(logo.geometry(), QRect(200, 120, 20, 10));
    EXPECT_FALSE(logo.pixmap().isNull());

    form.picPanel.setVisible(false);
    // Hiding the container hides the note inside it, though the note's own visibility is not
    // changed.
    EXPECT_FALSE(note.isVisibleTo(&view)) << "hidden with its container";
    form.optItalic.setContainer(nullptr);
    // Clearing the container moves the widget back onto the client area.
    EXPECT_EQ(view.widgetFor(form.optItalic)->parentWidget(), &view.clientArea());
}

TEST_F(FormViewTest, TypedKeysGoThroughKeyPressAndTheModelDrivesTheBox) {
    auto& edit = widgetOf<QLineEdit>(view, form.txtValue);
    // Four keys, each passing through KeyPress and raising one Change; the comma reaches the model
    // as a point.
    type(edit, "12,5");
    EXPECT_EQ(form.txtValue.text(), "12.5") << "KeyPress turns the comma into a point";
    EXPECT_EQ(edit.text(), "12.5");
    EXPECT_EQ(form.valueChanges, 4);

    // Backspace removes the character before the caret at the end, giving "12.".
    sendKey(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "12.");

    // The user moves the caret; the next key goes in there.
    edit.setCursorPosition(1);
    EXPECT_EQ(form.txtValue.selStart(), 1);
    type(edit, ",");
    // The caret at 1 puts the rewritten comma between "1" and "2", and the caret then sits after
    // it, at 2.
    EXPECT_EQ(edit.text(), "1.2.");
    EXPECT_EQ(edit.cursorPosition(), 2);

    // A selection made in the box is replaced by the typed key.
    edit.setSelection(0, 2);
    // The selection covers "1.", which the 7 replaces, giving "72." with the caret at 1 in both
    // widget and model.
    type(edit, "7");
    EXPECT_EQ(edit.text(), "72.");
    EXPECT_EQ(form.txtValue.selStart(), 1);

    // Characters beyond ASCII count as one each in the model.
    form.txtValue.setText("è1");
    edit.setCursorPosition(1);
    // The caret after "è" is at 1 in the model, counting characters rather than bytes, so "x" goes
    // in between.
    EXPECT_EQ(form.txtValue.selStart(), 1);
    type(edit, "x");
    EXPECT_EQ(form.txtValue.text(), "èx1");

    // Shortcuts are not typed characters.
    sendKey(edit, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    EXPECT_EQ(form.txtValue.text(), "èx1");
}

TEST_F(FormViewTest, DeletesAndPastesReachTheModelAsWholeTexts) {
    auto& edit = widgetOf<QLineEdit>(view, form.txtValue);
    form.txtValue.setText("45.75");
    const int changesBefore = form.valueChanges;
    edit.setCursorPosition(2);
    // With the caret at 2, Delete removes the point from "45.75"; the model gets the whole new
    // text as one change.
    sendKey(edit, Qt::Key_Delete);
    EXPECT_EQ(form.txtValue.text(), "4575");
    EXPECT_EQ(form.valueChanges, changesBefore + 1);
    EXPECT_EQ(edit.cursorPosition(), 2) << "the caret stays where the delete left it";
    EXPECT_EQ(form.txtValue.selStart(), 2);

    // Inserted at the caret, still at 2, the "0" gives "45075".
    edit.insert("0");  // as a paste does
    EXPECT_EQ(form.txtValue.text(), "45075");

    // A form that takes no user input puts the box back.
    form.setUserInputEnabled(false);
    sendKey(edit, Qt::Key_Delete);
    type(edit, "9");
    // The model refuses both the delete and the typed key, and the widget is set back to the
    // model's text.
    EXPECT_EQ(form.txtValue.text(), "45075");
    EXPECT_EQ(edit.text(), "45075");
}

TEST_F(FormViewTest, MultiLineBoxTypesLineBreaksAsCrLf) {
    auto& note = widgetOf<QPlainTextEdit>(view, form.txtNote);
    type(note, "ab");
    sendKey(note, Qt::Key_Return, QStringLiteral("\r"));
    type(note, "c");
    EXPECT_EQ(form.txtNote.text(), "ab\r\nc");
    EXPECT_EQ(note.toPlainText(), "ab\nc");
    EXPECT_EQ(note.textCursor().position(), 4);
    // The editor's caret is at 4, counting the newline as one character, while the model counts CR
    // LF as two and puts it at 5.
    EXPECT_EQ(form.txtNote.selStart(), 5);
}

TEST_F(FormViewTest, ClicksRunTheHandlersAndHandlersRepaintOtherControls) {
    auto& label = widgetOf<QLabel>(view, form.lblResult);
    form.txtValue.setText("42");
    // Clicking the widget runs the model's Click handler, which changes another control's widget.
    widgetOf<QPushButton>(view, form.cmdRun).click();
    EXPECT_EQ(label.text(), "Valore 42");

    auto& check = widgetOf<QCheckBox>(view, form.chkShow);
    check.click();
    EXPECT_EQ(form.chkShow.value(), CheckBox::kTicked);
    EXPECT_TRUE(label.isVisibleTo(&view));
    check.click();
    EXPECT_EQ(form.chkShow.value(), CheckBox::kUnticked);
    EXPECT_FALSE(label.isVisibleTo(&view));

    // A greyed box becomes ticked on the user's click, never unticked.
    form.chkShow.setValue(CheckBox::kGreyed);
    check.click();
    // A greyed box clicked by the user becomes Checked rather than cycling to unticked.
    EXPECT_EQ(check.checkState(), Qt::Checked);

    // A click the model refuses leaves the box as the model holds it.
    form.setUserInputEnabled(false);
    // The widget toggles on the click, but the model refuses it, and the view sets the widget back
    // to the model's ticked state.
    check.click();
    EXPECT_EQ(form.chkShow.value(), CheckBox::kTicked);
    EXPECT_EQ(check.checkState(), Qt::Checked);
}

TEST_F(FormViewTest, OptionButtonsFollowTheModelsGroups) {
    auto& italic = widgetOf<QRadioButton>(view, form.optItalic);
    auto& babylonian = widgetOf<QRadioButton>(view, form.optBabylonian);
    auto& report = widgetOf<QRadioButton>(view, form.optReport);
    // Clearing a button of the form's own group leaves the frame's group as it was.
    form.optReport.setValue(false);
    EXPECT_TRUE(italic.isChecked());

    babylonian.click();
    // Selecting a button clears the other in the same group, in the model and in the widgets.
    EXPECT_TRUE(form.optBabylonian.value());
    EXPECT_FALSE(form.optItalic.value());
    EXPECT_TRUE(babylonian.isChecked());
    EXPECT_FALSE(italic.isChecked());
    EXPECT_EQ(form.babylonianClicks, 1);

    // Clicking the selected button keeps it selected and runs nothing.
    babylonian.click();
    EXPECT_TRUE(babylonian.isChecked());
    EXPECT_EQ(form.babylonianClicks, 1);

    // Another group: the form's own buttons. The report choice's handler
    // clears it again, leaving none of its group selected.
    auto& chart = widgetOf<QRadioButton>(view, form.optChart);
    // Clicking the report button after the chart clears the chart through the group, then the
    // report's handler clears the report, so neither widget stays checked while the frame's group
    // is untouched.
    chart.click();
    report.click();
    EXPECT_EQ(form.reportClicks, 1);
    EXPECT_FALSE(form.optChart.value());
    EXPECT_FALSE(chart.isChecked());
    EXPECT_FALSE(report.isChecked());
    EXPECT_TRUE(babylonian.isChecked());
    // The report button was cleared, so a second click selects it again and runs its handler,
    // unlike a click on a button already selected.
    report.click();
    EXPECT_EQ(form.reportClicks, 2);

    // Code may leave a group with no button selected.
    form.optBabylonian.setValue(false);
    EXPECT_FALSE(babylonian.isChecked());
    EXPECT_FALSE(italic.isChecked());
}

TEST_F(FormViewTest, ComboChoicesAndTypingReachTheModel) {
    auto& combo = widgetOf<QComboBox>(view, form.cboPlace);
    EXPECT_FALSE(combo.isEditable());
    // A list with no choice made starts at index -1.
    EXPECT_EQ(combo.currentIndex(), -1);
    // Down moves from no choice to the first item, updating the model's index and text and running
    // Click once.
    sendKey(combo, Qt::Key_Down);
    EXPECT_EQ(form.cboPlace.listIndex(), 0);
    EXPECT_EQ(form.cboPlace.text(), "Roma");
    EXPECT_EQ(form.placeClicks, 1);

    int changes = 0;
    form.cboPlace.onChange = [&changes] { ++changes; };
    form.cboPlace.setStyle(ComboStyle::DropdownCombo);
    ASSERT_TRUE(combo.isEditable());
    combo.lineEdit()->selectAll();
    // With the edit text all selected, typing "Ao" replaces it: two keys, two Change runs.
    type(*combo.lineEdit(), "Ao");
    EXPECT_EQ(form.cboPlace.text(), "Ao");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(combo.count(), 3) << "typing adds nothing to the list";
}

TEST_F(FormViewTest, ScrollBarStepsAndDragsReachTheModel) {
    auto& bar = widgetOf<QScrollBar>(view, form.hsbStep);
    // What a click on the right arrow does.
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(form.hsbStep.value(), 1);
    EXPECT_EQ(form.stepChanges, 1);

    // Dragging runs Scroll; letting go runs Change once.
    bar.setSliderDown(true);
    bar.setSliderPosition(5);
    bar.setSliderPosition(7);
    EXPECT_EQ(form.hsbStep.value(), 7);
    // Each slider move while dragging runs Scroll, not Change, though the model's value follows
    // the drag.
    EXPECT_EQ(form.stepScrolls, 2);
    EXPECT_EQ(form.stepChanges, 1);
    bar.setSliderDown(false);
    EXPECT_EQ(form.stepChanges, 2);

    // A Change handler that puts the value back wins over the widget.
    form.hsbStep.onChange = [this] { form.hsbStep.setValue(3); };
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar.value(), 3);

    // Min above max: min stays at the left end, the right arrow goes to max.
    form.hsbStep.onChange = nullptr;
    form.hsbStep.setMin(10);
    form.hsbStep.setMax(0);
    form.hsbStep.setValue(10);
    // With min 10 and max 0, the bar's left end shows 10, and a step toward the right arrow lowers
    // the model value from 10 to 9.
    EXPECT_EQ(bar.value(), bar.minimum());
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(form.hsbStep.value(), 9);

    // A character key pressed on the bar goes to its KeyPress.
    int pressed = 0;
    form.hsbStep.onKeyPress = [&pressed](int& key) { pressed = key; };
    // The key is sent as Key_Q with text "q"; the handler receives the typed character 'q', not
    // the key code.
    type(bar, "q");
    EXPECT_EQ(pressed, 'q');
}

TEST_F(FormViewTest, MenusRunTheirClicksAndShowCheckMarks) {
    QAction* grid = view.actionFor(form.mnuGrid);
    ASSERT_NE(grid, nullptr);
    // The caption keeps its ampersand, which Qt reads as the item's mnemonic.
    EXPECT_EQ(grid->text(), "&Griglia");
    EXPECT_FALSE(grid->isChecked());
    // Triggering runs the handler, which toggles the model's mark, and the action shows it.
    grid->trigger();
    EXPECT_TRUE(form.mnuGrid.checked());
    EXPECT_TRUE(grid->isChecked());
    grid->trigger();
    EXPECT_FALSE(grid->isChecked());

    // A handler that leaves the mark alone keeps it, though Qt toggles.
    form.mnuGrid.onClick = [] {};
    form.mnuGrid.setChecked(true);
    // Qt would toggle the check on its own, but the view sets the action back to the model's mark.
    grid->trigger();
    EXPECT_TRUE(grid->isChecked());

    EXPECT_TRUE(view.actionFor(form.mnuLine)->isSeparator());
    form.mnuGrid.setEnabled(false);
    EXPECT_FALSE(grid->isEnabled());
    form.mnuGrid.setVisible(false);
    EXPECT_FALSE(grid->isVisible());

    // Opening the menu runs its own Click first.
    QMenu* file = view.actionFor(form.mnuFile)->menu();
    ASSERT_NE(file, nullptr);
    // Emitting aboutToShow stands in for opening the menu; the menu entry's own Click runs once.
    emit file->aboutToShow();
    EXPECT_EQ(form.fileMenuClicks, 1);
}

// Shared by the form and by the width calculation below, so the box is sized against the very
// caption it shows.
constexpr const char* kTightCaption = "Ora vera del fuso orario";

TEST(FormViewFonts, CaptionsShrinkToFitAndElideOnlyWhenTooLong) {
    class FontForm : public Form {
    public:
        FontForm() : Form("frmFonts", "") {
            const std::string caption = "Ora vera del fuso orario dell'Europa Centrale";
            // 9000 twips is 600 pixels, plenty for a short caption, so it keeps the standard size.
            chkRoomy.move(0, 0, 9000, 300);
            chkRoomy.setCaption("Asr");
            chkTight.move(0, 400, 2600, 255);
            chkTight.setCaption(kTightCaption);
            // 60 pixels wide and one 17-pixel line high: too small for the long caption at any
            // allowed size, so it is elided.
            lblShort.move(0, 800, 900, 255);
            lblShort.setCaption(caption);
            // 160 by 60 pixels leaves room for several lines, so the caption wraps and is shown
            // whole.
            lblTall.move(0, 1200, 2400, 900);
            lblTall.setCaption(caption);
        }
        CheckBox chkRoomy{*this, "chkRoomy"};
        CheckBox chkTight{*this, "chkTight"};
        Label lblShort{*this, "lblShort"};
        Label lblTall{*this, "lblTall"};
    };
    FontForm form;
    // A check box a little too narrow for its caption in the standard font,
    // whatever that font is.
    const double standard = QApplication::font().pointSizeF();
    const QStyle& style = *QApplication::style();
    const double indicator = style.pixelMetric(QStyle::PM_IndicatorWidth) +
                             style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing) + 2;
    const double caption = QFontMetricsF(QApplication::font()).horizontalAdvance(kTightCaption);
    // The width is the indicator and spacing plus 85% of the caption's width, so the caption needs
    // a smaller font: with a 20-pixel indicator and a 150-pixel caption the box is 147.5 pixels,
    // 2212 twips. It is set before the view is built, which fits the captions on creation.
    form.chkTight.setWidth(static_cast<int>((indicator + 0.85 * caption) * kTwipsPerPixel));
    FormView view(form);

    EXPECT_EQ(view.widgetFor(form.chkRoomy)->font().pointSizeF(), standard);

    const QWidget& tight = *view.widgetFor(form.chkTight);
    EXPECT_LT(tight.font().pointSizeF(), standard);
    EXPECT_GE(tight.font().pointSizeF(), kSmallestFittedPointSize);
    // The caption's room is the widget width less the indicator and its spacing; at the shrunk
    // size the caption must fit in it.
    const int room = tight.width() - tight.style()->pixelMetric(QStyle::PM_IndicatorWidth) -
                     tight.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    EXPECT_LE(QFontMetricsF(tight.font())
                  .horizontalAdvance(QString::fromStdString(form.chkTight.caption())),
              room);

    // Too narrow even at the smallest size: elided, readable in the tool tip.
    auto& cut = widgetOf<QLabel>(view, form.lblShort);
    EXPECT_TRUE(cut.text().endsWith(QChar(0x2026))) << cut.text().toStdString();
    // The elided text ends in an ellipsis, and the tool tip carries the whole caption.
    EXPECT_EQ(cut.toolTip().toStdString(), form.lblShort.caption());

    // Tall enough for several lines: wrapped, whole.
    auto& tall = widgetOf<QLabel>(view, form.lblTall);
    EXPECT_TRUE(tall.wordWrap());
    EXPECT_EQ(tall.text().toStdString(), form.lblTall.caption());
}

// Buttons tall enough for two lines wrap a long caption; right-aligned boxes
// do not count the blanks that pad their caption; a label fits its caption in
// the part a later control leaves in sight.
TEST(FormViewFonts, CaptionsUseTheRoomThatShows) {
    const QFontMetricsF standardMetrics(QApplication::font());
    // Truncates toward zero, so 10.5 pixels becomes 157 twips.
    auto twips = [](double pixels) { return static_cast<int>(pixels * kTwipsPerPixel); };
    const QString longCaption = "Trasforma in quadrante verticale equivalente";
    const double lineHeight = standardMetrics.lineSpacing();
    class ButtonForm : public Form {
    public:
        ButtonForm() : Form("frmButtons", "") {}
        CommandButton cmdLong{*this, "cmdLong"};
        CommandButton cmdShort{*this, "cmdShort"};
        CheckBox chkPadded{*this, "chkPadded"};
        Label lblCovered{*this, "lblCovered"};
        Label lblValue{*this, "lblValue"};
    };
    ButtonForm form;
    // Two lines of the caption's longer half, and room for three lines.
    const double halfWidth = standardMetrics.horizontalAdvance("Trasforma in quadrante ");
    // The button is as wide as the caption's first half plus 20 pixels and three lines tall, so
    // the caption fits only by wrapping onto two lines.
    form.cmdLong.move(0, 0, twips(halfWidth + 20), twips(3 * lineHeight + 6));
    form.cmdLong.setCaption(longCaption.toStdString());
    int clicks = 0;
    form.cmdLong.onClick = [&clicks] { ++clicks; };
    // Same size, four lines down, with a caption that fits on one line.
    form.cmdShort.move(0, twips(4 * lineHeight), twips(halfWidth + 20), twips(3 * lineHeight + 6));
    form.cmdShort.setCaption("Grafica");

    const QStyle& style = *QApplication::style();
    const double indicator = style.pixelMetric(QStyle::PM_IndicatorWidth) +
                             style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing) + 2;
    form.chkPadded.move(0, twips(8 * lineHeight),
                        twips(indicator + standardMetrics.horizontalAdvance("Rette orarie") + 4),
                        twips(lineHeight + 4));
    // The leading blanks would not fit beside "Rette orarie" in this width; right alignment drops
    // them, so no shrinking is needed.
    form.chkPadded.setCaption("            Rette orarie");
    form.chkPadded.setAlignment(Alignment::Right);

    const double labelWidth = standardMetrics.horizontalAdvance("x,y (mm)") + 2;
    form.lblCovered.move(0, twips(10 * lineHeight), twips(labelWidth), twips(lineHeight + 2));
    form.lblCovered.setCaption("x,y (mm)");
    // The value label starts at nine tenths of the caption label's width and one pixel higher, and
    // is created later, so it covers the caption label's last tenth: with a 50-pixel label the
    // caption must fit in 45 pixels.
    form.lblValue.move(twips(0.9 * labelWidth), twips(10 * lineHeight) - 15, twips(labelWidth),
                       twips(lineHeight + 4));
    FormView view(form);

    auto& wrapping = widgetOf<QPushButton>(view, form.cmdLong);
    // A wrapped caption goes to a child label, leaving the button's own text empty and its font at
    // the standard size.
    EXPECT_TRUE(wrapping.text().isEmpty());
    auto* wrapped = wrapping.findChild<QLabel*>();
    ASSERT_NE(wrapped, nullptr);
    EXPECT_TRUE(wrapped->isVisibleTo(&wrapping));
    EXPECT_TRUE(wrapped->wordWrap());
    EXPECT_EQ(wrapped->text(), longCaption);
    EXPECT_EQ(wrapping.font().pointSizeF(), QApplication::font().pointSizeF());
    // The caption lets the mouse through to the button, whose click runs the
    // handler.
    EXPECT_EQ(wrapping.childAt(wrapping.rect().center()), nullptr);
    wrapping.click();
    EXPECT_EQ(clicks, 1);
    // A caption that fits on one line stays the button's own text.
    auto& plain = widgetOf<QPushButton>(view, form.cmdShort);
    EXPECT_EQ(plain.text(), "Grafica");
    // A button whose caption fits still owns a hidden label, which a longer caption set later
    // switches on.
    EXPECT_TRUE(plain.findChild<QLabel*>()->isHidden());
    form.cmdShort.setCaption(longCaption.toStdString());
    EXPECT_TRUE(plain.text().isEmpty());
    EXPECT_EQ(plain.findChild<QLabel*>()->text(), longCaption);

    auto& padded = widgetOf<QCheckBox>(view, form.chkPadded);
    EXPECT_EQ(padded.font().pointSizeF(), QApplication::font().pointSizeF());
    EXPECT_FALSE(padded.text().contains(QStringLiteral("  ")));

    auto& covered = widgetOf<QLabel>(view, form.lblCovered);
    EXPECT_LT(covered.font().pointSizeF(), QApplication::font().pointSizeF());
    EXPECT_LE(QFontMetricsF(covered.font()).horizontalAdvance(covered.text()),
              view.widgetFor(form.lblValue)->x() - covered.x());
    EXPECT_EQ(covered.text(), "x,y (mm)");
}

TEST(FormWindow, FollowsTheFormsVisibilityCaptionAndSize) {
    SampleForm form;
    FormWindow window(form);
    // The window exists from construction but stays hidden until the form is shown.
    EXPECT_TRUE(window.window().isHidden());

    form.show();
    EXPECT_TRUE(window.window().isVisible());
    EXPECT_EQ(window.window().windowTitle(), "Campione");
    EXPECT_EQ(window.view().clientArea().size(), QSize(400, 300));
    form.setCaption("Nuovo");
    EXPECT_EQ(window.window().windowTitle(), "Nuovo");
    // 7500 by 3000 twips makes the client area 500 by 200 pixels.
    form.setClientSize(7500, 3000);
    EXPECT_EQ(window.view().clientArea().size(), QSize(500, 200));

    // The user resizing the window gives the form its client size in twips.
    const int resizesBefore = form.resizes;
    window.view().resize(window.view().size() + QSize(20, 10));
    // The resize event is delivered by the event loop; 520 by 210 pixels gives the form 7800 by
    // 3150 twips and one Resize.
    QCoreApplication::processEvents();
    EXPECT_EQ(form.clientWidth(), 7800);
    EXPECT_EQ(form.clientHeight(), 3150);
    EXPECT_EQ(form.resizes, resizesBefore + 1);

    // The window system hears of a hide when the handler's pass ends.
    form.hide();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.window().isHidden());
    form.show();
    EXPECT_TRUE(window.window().isVisible());
    form.unload();
    // Unloading, like hiding, reaches the window only once the event loop runs.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.window().isHidden());
}

// A hide and a show sent one after the other may reach the window manager
// out of order and leave the window unmapped: within one pass of the event
// loop the window is told only where the form ends up.
TEST(FormWindow, AFormHiddenAndShownInOnePassKeepsItsWindowUp) {
    struct Step {
        const char* name;
        std::function<void(SampleForm&)> act;
    };
    // Each step makes two changes in one expression, using the comma operator, with no event
    // processing between them.
    const Step steps[] = {
        {"hidden and shown", [](SampleForm& f) { f.hide(), f.show(); }},
        {"unloaded and shown", [](SampleForm& f) { f.unload(), f.show(); }},
        {"retitled and resized",
         [](SampleForm& f) { f.setCaption("Altro"), f.setClientSize(7500, 3000); }},
        {"shown again", [](SampleForm& f) { f.show(), f.show(); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // A fresh form and window for each step, so no step's state carries over.
        SampleForm form;
        FormWindow window(form);
        form.show();
        // The first show is processed before the counter is installed, so only hides caused by the
        // step are counted.
        QCoreApplication::processEvents();
        HideCounter counter;
        window.window().installEventFilter(&counter);
        step.act(form);
        QCoreApplication::processEvents();
        EXPECT_EQ(counter.hides, 0);
        EXPECT_TRUE(window.window().isVisible());
    }
}

TEST(FormWindow, TheUsersCloseAsksTheForm) {
    SampleForm form;
    FormWindow window(form);
    form.show();

    form.refuseUnload = true;
    // close returns false when Form_Unload cancels; the form stays loaded and the window stays up.
    EXPECT_FALSE(window.window().close());
    EXPECT_TRUE(form.isLoaded());
    EXPECT_TRUE(window.window().isVisible());

    form.refuseUnload = false;
    window.window().close();
    EXPECT_FALSE(form.isLoaded());
    EXPECT_TRUE(window.window().isHidden());
    // Both the refused and the accepted close asked the form.
    EXPECT_EQ(form.unloads, 2);

    // A menu entry whose handler unloads the form closes the window too.
    form.show();
    // The quit entry's handler unloads the form, and the window hides when events are processed.
    window.view().actionFor(form.mnuQuit)->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.window().isHidden());
}

TEST(FormWindow, MdiChildLivesInTheArea) {
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    SampleForm form;
    // Marked as an MDI child before its window is made, so FormWindow puts it in the area as a
    // sub-window.
    form.setMdiChild(true);
    FormWindow window(form, &area);
    ASSERT_NE(window.subWindow(), nullptr);
    EXPECT_EQ(area.subWindowList().size(), 1);

    form.show();
    EXPECT_TRUE(window.subWindow()->isVisible());
    EXPECT_EQ(window.subWindow()->windowTitle(), "Campione");
    EXPECT_EQ(window.view().clientArea().size(), QSize(400, 300));

    form.refuseUnload = true;
    // A refused unload keeps the sub-window visible, as with a top-level window.
    window.subWindow()->close();
    EXPECT_TRUE(window.subWindow()->isVisible());
    form.refuseUnload = false;
    window.subWindow()->close();
    EXPECT_TRUE(window.subWindow()->isHidden());
}

TEST(FormWindow, AnAreaClosedFirstTakesTheSubWindowWithIt) {
    SampleForm form;
    form.setMdiChild(true);
    auto area = std::make_unique<QMdiArea>();
    FormWindow window(form, area.get());
    form.show();
    // Deleting the area deletes the sub-window with it, and the window then reports no sub-window.
    area.reset();
    EXPECT_EQ(window.subWindow(), nullptr);
    // The form goes on without a view; nothing refers to the deleted widgets.
    form.txtValue.setText("1");
    form.hide();
}

TEST(FormWindow, ModalShowReturnsWhenTheFormIsHidden) {
    SampleForm form;
    FormWindow window(form);
    bool shownModal = false;
    // Runs inside the modal loop started by show(true), records the modality, then hides the form,
    // which must end that loop.
    QTimer::singleShot(0, [&] {
        shownModal =
            window.window().isVisible() && window.window().windowModality() == Qt::ApplicationModal;
        form.hide();
    });
    // Should the loop not end with the hide, fail rather than hang.
    QTimer safety;
    safety.setSingleShot(true);
    // Ends the loop with an error code after five seconds; if it fires, the timer is no longer
    // active and the check below fails.
    QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    safety.start(5000);

    // Blocks until the form is hidden; afterwards the window's modality is set back to non-modal.
    form.show(true);
    EXPECT_TRUE(safety.isActive()) << "the modal loop did not end with the hide";
    EXPECT_TRUE(shownModal);
    EXPECT_TRUE(window.window().isHidden());
    EXPECT_EQ(window.window().windowModality(), Qt::NonModal);
}

}  // namespace
}  // namespace merivane

namespace merivane {
namespace {

// Text set while the user is elsewhere is shown from its start, so a long number's sign stays in
// sight, while the model's caret remains at 17, the text's length.
TEST_F(FormViewTest, ABoxTheUserIsNotInShowsTheProgramsNumberFromItsSign) {
    auto& edit = widgetOf<QLineEdit>(view, form.txtValue);
    ASSERT_FALSE(edit.hasFocus());
    form.txtValue.setText("-.485006741234567");
    EXPECT_EQ(edit.cursorPosition(), 0);
    EXPECT_EQ(form.txtValue.selStart(), 17) << "the model's caret stays where code put it";
}

}  // namespace
}  // namespace merivane
