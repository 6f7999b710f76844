#pragma once

// The whole UI kit, for the builder of a screen:
//
//     const auto modal = Kit::Modal(canvas, "offer", {.Title = "Speed boost"});
//     Kit::Icon(modal.Body, Place::Top({0, -180}, {300, 300}), Icons::SpeedBoost());
//     Kit::Label(modal.Body, "offer-text", Place::BottomBand(200, 120), "Draw three times as fast");
//     Kit::ChunkyButton(modal.Body, "accept", Place::Bottom({0, 80}, {520, 160}),
//                       {.Icon = Icons::Video(), .Label = "Watch"}).OnClick(panel, &OfferPanel::Accept);

#include "platform/ui/Canvas.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Frames.h"
#include "scenes/kit/Icons.h"
#include "scenes/kit/Place.h"
#include "scenes/kit/Surfaces.h"
#include "scenes/kit/Theme.h"
#include "scenes/kit/Widgets.h"
