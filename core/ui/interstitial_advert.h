#pragma once
// What the UI hub calls directly on the advert manager (the component on the object tagged
// "AdController") when the player goes back to the title from the menu or the clear screen.
// The advert manager derives from this as well as from its component base.
namespace kissa {

class InterstitialAdvert {
public:
    virtual ~InterstitialAdvert() = default;
    // Shows an interstitial advert if one has been loaded; otherwise nothing.
    virtual void ShowMovieInterstitialAds() = 0;
};

}  // namespace kissa
