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

void UIPoster::OnEnable() {
    UIDialogFrame::OnEnable();
    entrance.Kill();
    picture.scale = Vec3(0.5f);
    picture.opacity = 0;
    entrance = NewSequence()
                   .AppendInterval(0.1f)
                   .Append(picture.ScaleTo(1, 0.35f).SetEase(Ease::OutBack))
                   .Join(picture.FadeTo(1, 0.15f));
}

}  // namespace PL
