#include "VelotideRootView.h"

#include <QGuiApplication>
#include <QVBoxLayout>

#include "AgendaGalleryView.h"
#include "AgendaModel.h"
#include "OnboardingView.h"
#include "ScreenBrand.h"
#include "ScreenFit.h"
#include "UserDefaults.h"

const QStringList& VelotideRootView::onboardingSteps()
{
    static const QStringList steps{QStringLiteral("Welcome"), QStringLiteral("Your calendar"),
                                   QStringLiteral("Your design"), QStringLiteral("Your desktop")};
    return steps;
}

VelotideRootView::VelotideRootView(AgendaModel& model, UserDefaults& defaults, ScreenServices services,
                                   OpenWindow openWindow, QWidget* parent)
    : QWidget(parent), model_(model), defaults_(defaults), services_(std::move(services)),
      openWindow_(std::move(openWindow))
{
    // The accent colour marks selections, checked controls and links of both screens.
    ScreenBrand::applyAccent(this);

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
    screen_ = gallery ? this->gallery() : onboarding();
    layout()->addWidget(screen_);
    // The window scrolls its content on a small screen: the new screen opens at its top.
    ScreenFit::showFromTop(screen_);
}

QWidget* VelotideRootView::gallery()
{
    auto* screen = new AgendaGalleryView(model_, services_, this);
    connect(screen, &AgendaGalleryView::openWindowRequested, this, [this](const QString& id) { openWindow_(id); });
    return screen;
}

QWidget* VelotideRootView::onboarding()
{
    return new OnboardingView(model_, onboardingSteps(),
                              [this] {
                                  defaults_.setBoolean(UserDefaults::onboardingCompleteKey, true);
                                  showScreen();
                              },
                              services_, this);
}
