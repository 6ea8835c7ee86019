#include "AppScreens.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "AgendaGalleryView.h"
#include "AgendaModel.h"

namespace {

// Stands for a screen that is not built yet.
QWidget* placeholder(const QString& name, QSize minimum)
{
    auto* screen = new QWidget;
    screen->setMinimumSize(minimum);
    auto* layout = new QVBoxLayout(screen);
    layout->addWidget(new QLabel(name), 0, Qt::AlignCenter);
    return screen;
}

} // namespace

namespace AppScreens {

QWidget* gallery(AgendaModel& model, const OpenWindow& openWindow)
{
    auto* screen = new AgendaGalleryView(model);
    QObject::connect(screen, &AgendaGalleryView::openWindowRequested, screen, openWindow);
    return screen;
}

QWidget* onboarding(AgendaModel&, const QStringList&, std::function<void()> finish)
{
    QWidget* screen = placeholder(QStringLiteral("Onboarding"), {860, 690});
    auto* done = new QPushButton(QStringLiteral("Open Velotide"), screen);
    screen->layout()->addWidget(done);
    QObject::connect(done, &QPushButton::clicked, screen, [finish] { finish(); });
    return screen;
}

QWidget* settings(AgendaModel&, const OpenWindow&)
{
    return placeholder(QStringLiteral("Settings"), {560, 480});
}

QWidget* dataUse()
{
    return placeholder(QStringLiteral("Data & Sharing"), {520, 480});
}

QWidget* widgetSetup(AgendaModel&, const OpenWindow&)
{
    return placeholder(QStringLiteral("Add a Velotide widget"), {560, 900});
}

} // namespace AppScreens
