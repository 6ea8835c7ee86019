#include "VelotideRootView.h"

#include <QGuiApplication>
#include <QVBoxLayout>

#include "AgendaModel.h"
#include "TamselBrand.h"
#include "UserDefaults.h"

const QStringList& VelotideRootView::onboardingSteps()
{
    static const QStringList steps{QStringLiteral("Welcome"), QStringLiteral("Your calendar"),
                                   QStringLiteral("Your design"), QStringLiteral("Your desktop")};
    return steps;
}

VelotideRootView::VelotideRootView(AgendaModel& model, UserDefaults& defaults, AppScreens::OpenWindow openWindow,
                                   QWidget* parent)
    : QWidget(parent), model_(model), defaults_(defaults), openWindow_(std::move(openWindow))
{
    // The accent colour marks selections, checked controls and links of both screens.
    QPalette tinted = palette();
    tinted.setColor(QPalette::Highlight, TamselBrand::accentColor());
    tinted.setColor(QPalette::Link, TamselBrand::accentColor());
    setPalette(tinted);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    showScreen();
    connect(&defaults_, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == UserDefaults::onboardingCompleteKey)
            showScreen();
    });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            model_.checkWidgets();
    });
}

bool VelotideRootView::complete() const
{
    return defaults_.boolean(UserDefaults::onboardingCompleteKey, false);
}

void VelotideRootView::showScreen()
{
    const bool gallery = complete();
    if (screen_ && gallery == showsGallery_)
        return;
    if (screen_) {
        // The old screen may be the one whose button finished onboarding: it goes once
        // its click is over.
        layout()->removeWidget(screen_);
        screen_->hide();
        screen_->deleteLater();
    }
    showsGallery_ = gallery;
    screen_ = gallery ? AppScreens::gallery(model_, openWindow_)
                      : AppScreens::onboarding(model_, onboardingSteps(), [this] {
                            defaults_.setBoolean(UserDefaults::onboardingCompleteKey, true);
                            showScreen();
                        });
    screen_->setParent(this);
    layout()->addWidget(screen_);
}
