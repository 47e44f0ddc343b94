#include "screens/popups/poster.h"

#include "screens/twinkles.h"

namespace PL {

UIPoster::UIPoster(Node& parent, const Props& props)
    : UIDialogFrame(parent, {{860, 1080}, props.title, props.ribbon, props.closeName, props.onClose}),
      picture(panel.Add<Image>({.image = "poster/stage", .at = {0, 186}, .size = {740, 460}})
                  .Add<Image>({.image = props.picture, .size = {740, 460}})),
      message(panel.Add<Label>({.text = props.message, .at = {0, -176}, .size = {740, 210}})),
      actions(panel.Add<Widget>({.at = {0, -388}})) {
    AddTwinkles(picture, {330, 200});
}

// The picture springs up a little further than its frame, but is there from the frame's first frame: a popup that
// fades in with a hole in it looks broken.
void UIPoster::OnEnable() {
    UIDialogFrame::OnEnable();
    entrance.Kill();
    picture.scale = Vec3(0.8f);
    entrance = picture.ScaleTo(1, 0.4f).SetEase(Ease::OutBack);
}

}  // namespace PL
