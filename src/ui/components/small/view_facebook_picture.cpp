/*
 * Shows one picture inside a fixed border. `create` makes the border once and then the picture; a
 * later picture goes through `show` as well, which removes the old image and makes a new one.
 */
#include "ui/components/small/view_facebook_picture.h"

#include "factory/uifactory2.h"
#include "pellux-ui-lib/widgets/container.h"
#include "ui/controls/control_on_view.h"

namespace ui::components::small {

std::shared_ptr<ViewFacebookPicture> ViewFacebookPicture::create(const Create& create) {
    const auto view = controls::newLayoutContainer(create.parent, create.layout);
    if (!view) return nullptr;
    const auto picture = view->own(std::make_shared<ViewFacebookPicture>());
    picture->view_ = view;
    pellux::widgets::WidgetOptions border;
    border.parent = view;
    border.data = {{"layout", "viewFacebookPicture.playerImgBorder"},
                   {"borderColor", {{"r", 170}, {"g", 170}, {"b", 170}, {"a", 255}}},
                   {"borderWidth", 1}};
    factory::uifactory2::createBorder(border);
    picture->show(create.portraitUrl.value_or(defaultPicture));
    return picture;
}

void ViewFacebookPicture::update(const std::optional<std::string>& portraitUrl) {
    if (portraitUrl) show(*portraitUrl);
}

void ViewFacebookPicture::show(const std::string& name) {
    const auto view = getViewObject();
    if (!view) return;
    // Each call makes a fresh image widget, so without this the pictures would pile up in the
    // view.
    if (const auto old = image_.lock()) old->removeSelf();
    pellux::widgets::WidgetOptions image;
    image.parent = view;
    image.data = {{"layout", "viewFacebookPicture.playerImg"}, {"img", name}};
    image_ = factory::uifactory2::createImage(image);
    // Holds the name last asked for, whether or not an image could be made of it.
    shown_ = name;
}

}  // namespace ui::components::small
