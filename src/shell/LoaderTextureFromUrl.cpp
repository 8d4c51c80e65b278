/*
 * Downloads a picture in a routine and hands it to the image, or to `OnSuccessLoadTexture` if
 * there is none. A failed request and a body that is no picture both end in `OnFailLoadTexture`.
 */
#include "shell/LoaderTextureFromUrl.h"

#include "engine/render/Texture.h"
#include "engine/scene/Persistent.h"
#include "engine/web/Web.h"
#include "shell/util/MyEngineExtensions.h"

void LoaderTextureFromUrl::OnCreate()
{
    engine::BecomeKeptInstance(instance, *this);
}

void LoaderTextureFromUrl::LoadTexture(std::string url, engine::Ref<ui::Image> img)
{
    // Both arguments are moved into the routine, which needs them after this call has returned.
    StartRoutine(Download(std::move(url), std::move(img)));
}

engine::Routine LoaderTextureFromUrl::Download(std::string url, engine::Ref<ui::Image> img)
{
    const engine::WebRequest request(url);
    co_await engine::WaitUntil([&request] { return request.IsDone(); });

    const auto texture = request.Succeeded() ? engine::Texture::FromBytes(request.Body()) : nullptr;
    if (!texture)
        OnFailLoadTexture.Raise();
    else if (img)
        img->sprite = MyEngineExtensions::ToSprite(texture);
    else
        OnSuccessLoadTexture.Raise(texture);
}
