#include "frontend/qt/FormWidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMoveEvent>
#include <QPixmap>
#include <QScreen>
#include <cmath>
#include <string>
#include <vector>

#include "app/Dispatch.h"
#include "app/ListRowChange.h"
#include "app/SessionEnd.h"
#include "app/WindowDescription.h"
#include "frontend/qt/AccessibleRoles.h"
#include "frontend/qt/ControlFont.h"
#include "frontend/qt/Utf8Text.h"
#include "frontend/qt/ErrorStream.h"
#include "frontend/qt/FatalErrorBox.h"
#include "frontend/qt/LinesOverlay.h"
#include "frontend/qt/MessageLanguage.h"
#include "frontend/qt/TodayLabel.h"
#include "frontend/qt/Twips.h"
#include "frontend/qt/WindowSystemLoss.h"
#include "frontend/qt/X11FramePlace.h"
#include "placement/PlaceablePixels.h"
#include "placement/ReachablePlace.h"
#include "platform/ErrorMessage.h"
// An icon in an image file would have Qt load every image format plugin to find which reads it.
#include "frontend/qt/todays-brimsel.xpm"

namespace qtui {

namespace {

QColor ToColor(app::Rgb rgb)
{
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

QString ToText(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

void Style(QWidget* widget, const app::ControlDescription& control, QPalette::ColorRole text,
           QPalette::ColorRole background)
{
    QPalette palette = widget->palette();
    palette.setColor(text, ToColor(control.Foreground));
    palette.setColor(background, ToColor(control.Background));
    widget->setPalette(palette);
    widget->setFont(ControlFont(control.Font));
    widget->setGeometry(TwipsToPixels(control.Box));
}

QLabel* MakeLabel(QWidget* parent, const app::ControlDescription& control)
{
    QLabel* label = control.Id == platform::ControlId::Label2 ? new TodayLabel(parent) : new QLabel(parent);
    label->setObjectName(ToText(control.Name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);
    label->setFocusPolicy(Qt::NoFocus);
    Style(label, control, QPalette::WindowText, QPalette::Window);
    label->setText(Utf8Text(control.Caption));
    return label;
}

QListWidget* MakeList(QWidget* parent, const app::ControlDescription& control)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(ToText(control.Name));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setTextElideMode(Qt::ElideNone);
    list->setUniformItemSizes(true);
    list->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Style(list, control, QPalette::Text, QPalette::Base);
    // A list box keeps the colour of its selected row when its window loses the focus.
    QPalette palette = list->palette();
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    list->setPalette(palette);
    return list;
}

bool PlaceableInPixels(float twips)
{
    return placement::IsPlaceablePixel(std::round(static_cast<double>(twips) / TwipsPerPixel));
}

}  // namespace

FormWidget::FormWidget(const platform::Clock& clock, const platform::ProgramDirectory& programDirectory)
    : form_(*this, clock, programDirectory)
{
    InstallAccessibleRoles();
    const app::FormDescription& description = app::WindowDescription.Form;
    setWindowTitle(Utf8Text(description.Caption));
    setWindowIcon(QIcon(QPixmap::fromImage(QImage(todays_brimsel_xpm))));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToColor(description.Background));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    setFixedSize(TwipsToPixels(description.ClientWidth), TwipsToPixels(description.ClientHeight));

    // Qt stacks children in the order they are made, the last on top: go from the bottom up.
    const auto& controls = app::WindowDescription.Controls;
    bool linesMade = false;
    for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
        switch (control->Kind) {
        case app::ControlKind::Label: {
            QLabel* label = MakeLabel(this, *control);
            labels_[app::LabelIndex(control->Id)] = label;
            if (control->Id == platform::ControlId::Label2) {
                connect(static_cast<TodayLabel*>(label), &TodayLabel::doubleClicked, this,
                        [this] { Dispatch([this] { form_.Label2_DblClick(); }); });
            }
            break;
        }
        case app::ControlKind::Line:
            if (!linesMade)
                new LinesOverlay(this);
            linesMade = true;
            break;
        case app::ControlKind::ListBox: list_ = MakeList(this, *control); break;
        }
    }
    // A screen reader names the list after the heading that the eye reads above it.
    QLabel* listHeading = labels_[app::LabelIndex(app::WindowDescription.ListHeading)];
    listHeading->setBuddy(list_);
    list_->setAccessibleName(listHeading->text());
}

template <typename Handler>
bool FormWidget::Dispatch(Handler handler)
{
    return app::Dispatch(MessageLanguage, handler, [this](const std::string& message) {
        ForgetWindowSystemLoss();
        ShowFatalErrorBox(isVisible() ? this : nullptr, message);
        QCoreApplication::exit(1);
    });
}

bool FormWidget::Load()
{
    return Dispatch([this] { form_.Form_Load(); });
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    std::int16_t cancel = 0;
    Dispatch([&] { form_.Form_Unload(cancel); });
    if (form_.CloseGoesAhead(cancel))
        event->accept();
    else
        event->ignore();
}

void FormWidget::SetCaption(platform::ControlId label, std::string_view text)
{
    labels_[app::LabelIndex(label)]->setText(Utf8Text(text));
}

void FormWidget::ClearList()
{
    list_->clear();
}

void FormWidget::SetListRow(std::int16_t row, std::string_view text)
{
    if (app::ListRowChange(row, list_->count()) == app::RowChange::Append)
        list_->addItem(Utf8Text(text));
    else
        list_->item(row)->setText(Utf8Text(text));
}

void FormWidget::SelectListRow(std::int16_t row)
{
    list_->setCurrentRow(row);
}

namespace {

float EdgeInTwips(const app::RememberedEdge& edge, int pixels)
{
    return edge.Twips(pixels, static_cast<float>(pixels) * TwipsPerPixel);
}

// Wayland tells no program where its window stands: what Qt reports there is made up.
bool PlacesReported()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

float Edge(const app::RememberedEdge& edge, int pixels)
{
    if (!PlacesReported()) {
        if (const std::optional<float> applied = edge.Applied())
            return *applied;
    }
    return EdgeInTwips(edge, pixels);
}

}  // namespace

QPoint FormWidget::FramePlace() const
{
    // A maximized or full-screen window is saved where it stands when the user restores it.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return normalGeometry().topLeft() - frameOffset_;
    return X11FramePlace(*this).value_or(pos());
}

platform::WindowPlace FormWidget::Place() const
{
    const QPoint frame = FramePlace();
    return {Edge(top_, frame.y()), Edge(left_, frame.x()), {frame.y(), frame.x()}};
}

bool FormWidget::SetTop(float top)
{
    if (!PlaceableInPixels(top))
        return false;
    const int pixel = TwipsToPixels(top);
    move(pos().x(), pixel);
    top_.Set(top, pixel);
    placed_.Top = pixel;
    return true;
}

bool FormWidget::SetLeft(float left)
{
    if (!PlaceableInPixels(left))
        return false;
    const int pixel = TwipsToPixels(left);
    move(pixel, pos().y());
    left_.Set(left, pixel);
    placed_.Left = pixel;
    return true;
}

void FormWidget::BringWithinReach()
{
    const QPoint saved = pos();
    MoveWithinReach(saved);
    if (!isVisible())
        unmappedReach_ = {saved, pos()};
}

void FormWidget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (windowState() == Qt::WindowNoState)
        frameOffset_ = geometry().topLeft() - frameGeometry().topLeft();
    if (unmappedReach_ && isVisible()) {
        const UnmappedReach reach = *unmappedReach_;
        unmappedReach_.reset();
        // Where the window stands elsewhere, someone else has placed it since.
        if (pos() == reach.Placed)
            MoveWithinReach(reach.Saved);
    }
}

void FormWidget::EndSession()
{
    app::EndSession(form_, MessageLanguage, WriteErrorLine);
}

void FormWidget::SaveAfterWindowSystemLoss()
{
    std::string failure;
    std::int16_t cancel = 0;
    app::Dispatch(
        MessageLanguage, [&] { form_.Form_Unload(cancel); }, [&](const std::string& message) { failure = message; });
    const platform::Language language = MessageLanguage();
    std::string line = platform::ErrorMessage(platform::ErrorKind::WindowSystemLost, {}, {}, language);
    if (!failure.empty())
        line += "\n" + failure;
    WriteErrorLine(line);
}

void FormWidget::MoveWithinReach(QPoint place)
{
    std::vector<placement::PixelRect> workAreas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        workAreas.push_back({area.left(), area.top(), area.left() + area.width(), area.top() + area.height()});
    }
    const QSize size = frameGeometry().size();
    // Qt's pixels are device-independent: 96 to the inch.
    const placement::PixelRect reachable = placement::ReachablePlace(
        {place.x(), place.y(), place.x() + size.width(), place.y() + size.height()}, workAreas, 96);
    const QPoint target(static_cast<int>(reachable.Left), static_cast<int>(reachable.Top));
    placed_ = {reachable.Top, reachable.Left};
    if (target != pos())
        move(target);
}

}  // namespace qtui
