#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Image.h"

// Downloads pictures into images. It keeps no cache and retries nothing; a failure leaves the image as it
// was. Kept across scenes.
class LoaderTextureFromUrl : public engine::Component {
public:
    static inline engine::Ref<LoaderTextureFromUrl> instance;
    // For a download whose image is absent when it ends.
    static inline engine::Event<std::shared_ptr<const engine::Texture>> OnSuccessLoadTexture;
    static inline engine::Event<> OnFailLoadTexture;

    void LoadTexture(std::string url, engine::Ref<ui::Image> img);

private:
    void OnCreate() override;
    static engine::Routine Download(std::string url, engine::Ref<ui::Image> img);
};
