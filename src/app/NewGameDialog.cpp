/*
 * Lets the player choose a preset level or put together a custom one. The radio buttons' ids are
 * the GameLevelKind values, so the checked id converts straight to a kind and back. Besides the
 * controls, the dialog holds the kind and custom values last accepted: done() updates them on
 * acceptance and otherwise puts them back on the controls, so cancelled changes are gone when the
 * dialog is next shown.
 */
#include "NewGameDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "GameStripView.h"
#include "widgets/SpinEdit.h"

namespace {

// The caption is built from the preset itself, so it follows any change there: 4 rows, 5 columns,
// turns and a 10 s look read "4 x 5, turns, 10 s look" in the brackets. The custom kind has only
// its name, as its values stand in the controls.
QString KindCaption(GameLevelKind kind)
{
    const GameLevel level = GameLevel::Preset(kind);
    const QString name = LevelShown(GameLevelKindName(kind));
    if (kind == GameLevelKind::Custom)
        return name;
    QString details = NewGameDialog::tr("%1 x %2").arg(level.rows).arg(level.columns);
    if (level.turns)
        details += NewGameDialog::tr(", turns");
    if (level.faceDown)
        details += NewGameDialog::tr(", face-down cells");
    if (!level.gridLines)
        details += NewGameDialog::tr(", no grid lines");
    details += NewGameDialog::tr(", %1 s look").arg(level.lookSeconds);
    return NewGameDialog::tr("%1 (%2)").arg(name, details);
}

QSpinBox* SpinBox(QWidget* parent, int minimum, int maximum, int value, const char* objectName, const QString& name)
{
    auto* spin = new SpinEdit(parent, minimum, maximum, value, SpinEdit::Typing::Digits);
    spin->setObjectName(objectName);
    spin->setAccessibleName(name);
    return spin;
}

}  // namespace

NewGameDialog::NewGameDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("NewGameDialog");
    setWindowTitle(tr("New game"));
    auto* layout = new QVBoxLayout(this);
    kinds_ = new QButtonGroup(this);
    for (const GameLevelKind kind :
         {GameLevelKind::Easy, GameLevelKind::Medium, GameLevelKind::Hard, GameLevelKind::Recall, GameLevelKind::Custom}) {
        auto* choice = new QRadioButton(KindCaption(kind), this);
        choice->setObjectName(GameLevelKindName(kind));
        kinds_->addButton(choice, int(kind));
        layout->addWidget(choice);
    }
    custom_ = new QWidget(this);
    auto* form = new QFormLayout(custom_);
    form->setContentsMargins(24, 0, 0, 0);
    // The custom controls start from the Easy level's values until Restore() gives others.
    const GameLevel easy = GameLevel::Easy();
    Rows = SpinBox(custom_, 1, GameLevel::LargestSize, easy.rows, "Rows", tr("Rows"));
    Columns = SpinBox(custom_, 1, GameLevel::LargestSize, easy.columns, "Columns", tr("Columns"));
    LookSeconds = SpinBox(custom_, 0, GameLevel::LongestLookSeconds, easy.lookSeconds, "LookSeconds", tr("Look time"));
    LookSeconds->setSuffix(tr(" s"));
    Turns = new QCheckBox(tr("Turns"), custom_);
    FaceDown = new QCheckBox(tr("Face-down cells"), custom_);
    form->addRow(tr("Rows"), Rows);
    form->addRow(tr("Columns"), Columns);
    form->addRow(tr("Look time"), LookSeconds);
    form->addRow(Turns);
    form->addRow(FaceDown);
    layout->addWidget(custom_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // One change of choice toggles two buttons and so may call this twice, which does no harm
    // because the slot only reads the checked id.
    connect(kinds_, &QButtonGroup::idToggled, this, [this] { ShowCustomControls(); });
    ChooseKind(GameLevelKind::Easy);
}

void NewGameDialog::ChooseKind(GameLevelKind kind)
{
    kinds_->button(int(kind))->setChecked(true);
    // Called directly as well, because checking a button that is already checked sends no signal.
    ShowCustomControls();
}

void NewGameDialog::ShowCustomControls()
{
    custom_->setEnabled(kinds_->checkedId() == int(GameLevelKind::Custom));
}

// QDialog's accept() and reject() both end here, so OK, Cancel and Escape are all covered. The
// accepted values are set before the base call, which sends the finished signals, so that their
// handlers find the new state.
void NewGameDialog::done(int result)
{
    if (result == QDialog::Accepted) {
        acceptedKind_ = GameLevelKind(kinds_->checkedId());
        // The custom values are kept even when a preset was accepted, so they are still there when
        // the player returns to the custom kind.
        acceptedCustom_ = GameLevel::Custom(Rows->value(), Columns->value(), Turns->isChecked(), LookSeconds->value(),
                                            FaceDown->isChecked());
    } else {
        ShowLevel(acceptedKind_, acceptedCustom_);
    }
    QDialog::done(result);
}

void NewGameDialog::Restore(GameLevelKind kind, const GameLevel& custom)
{
    acceptedKind_ = kind;
    // Only the five values that the dialog can edit are taken over; GameLevel::Custom decides the
    // rest of the level.
    acceptedCustom_ = GameLevel::Custom(custom.rows, custom.columns, custom.turns, custom.lookSeconds, custom.faceDown);
    ShowLevel(acceptedKind_, acceptedCustom_);
}

void NewGameDialog::ShowLevel(GameLevelKind kind, const GameLevel& custom)
{
    // A spin box limits what it is given to its range, so 0 rows would show as 1.
    Rows->setValue(custom.rows);
    Columns->setValue(custom.columns);
    Turns->setChecked(custom.turns);
    LookSeconds->setValue(custom.lookSeconds);
    FaceDown->setChecked(custom.faceDown);
    ChooseKind(kind);
}

// Reads the controls, not the accepted values. Once the dialog has closed the two agree, so after
// a cancel this gives the level last accepted or restored.
GameLevel NewGameDialog::Level() const
{
    const auto kind = GameLevelKind(kinds_->checkedId());
    if (kind != GameLevelKind::Custom)
        return GameLevel::Preset(kind);
    return GameLevel::Custom(Rows->value(), Columns->value(), Turns->isChecked(), LookSeconds->value(),
                             FaceDown->isChecked());
}
