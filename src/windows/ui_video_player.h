// A video inside the interface. The engine decodes no video formats, so a clip is a folder of pictures, PNG or SVG,
// shown in the order of their names at kFramesPerSecond: "videos/intro" plays "videos/intro/000.png" and on.
//
// UIVideoPlayer is a component class for an item with a loader child "imgVideo"; its wrapper draws the clip into a
// texture of the holder's size and lets the loader show it.
#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "toolkit/graphic.h"
#include "toolkit/panel.h"

namespace quindle {

// Plays a clip into a texture, on unscaled time, without sound.
class VideoPlayer : public Object {
public:
    static constexpr float kFramesPerSecond = 15;

    explicit VideoPlayer(std::shared_ptr<Texture> targetTexture) : _target(std::move(targetTexture)) {}
    ~VideoPlayer() override;

    // False, with an error in the log, when the clip has no pictures.
    bool Play(std::string_view url, bool isLooping);
    void Stop();
    bool isPlaying() const { return _playing; }
    int frame() const { return _frame; }
    int frameCount() const { return static_cast<int>(_frames.size()); }

private:
    void OnUpdate();
    void ShowFrame(int frame);

    std::shared_ptr<Texture> _target;
    std::vector<std::string> _frames;
    float _time = 0;
    int _frame = -1;
    bool _looping = false;
    bool _playing = false;
};

class UIVideoPlayerWrapper : public Object {
public:
    UIVideoPlayerWrapper(ui::Loader* imgVideo, ui::Node* holder) : _imgVideo(imgVideo), _holder(holder) {}
    ~UIVideoPlayerWrapper() override { Dispose(); }

    // Loops the clip; the player and its texture are made on the first call.
    void PlayVideo(std::string_view url);
    void Stop();
    // Releases the texture; a later PlayVideo makes a new one.
    void Dispose();
    // Makes the texture anew whenever the holder changes its size.
    void FollowHolderSize(bool follow);

    const VideoPlayer* player() const { return _player.get(); }
    const Texture* texture() const { return _rtexVideo.get(); }

private:
    void CreateTextures();
    void OnHolderResized();

    std::unique_ptr<VideoPlayer> _player;
    std::shared_ptr<Texture> _rtexVideo;
    Ref<ui::Loader> _imgVideo;
    Ref<ui::Node> _holder;
    std::string _url;
    bool _followsHolder = false;
};

class UIVideoPlayer : public ui::Panel {
public:
    UIVideoPlayer() : _wrapperVideo(std::make_unique<UIVideoPlayerWrapper>(nullptr, this)) {}
    void PlayVideo(std::string_view url) { _wrapperVideo->PlayVideo(url); }
    void Stop() { _wrapperVideo->Stop(); }
    void Dispose() override;
    UIVideoPlayerWrapper& wrapper() { return *_wrapperVideo; }

    ui::Loader* imgVideo = nullptr;

protected:
    void OnConstruct() override;

private:
    std::unique_ptr<UIVideoPlayerWrapper> _wrapperVideo;
};

}  // namespace quindle
