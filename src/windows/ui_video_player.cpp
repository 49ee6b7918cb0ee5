/*
 * A video here is a folder of still pictures, pasted one after another into a texture. The player
 * picks the picture from the time elapsed, while the wrapper owns player and texture and hands the
 * texture to the loader. Both are made together at the first PlayVideo, in the holder's size, and
 * are replaced together when a followed holder is resized.
 */
#include "windows/ui_video_player.h"

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "toolkit/stage.h"
#include "toolkit/timers.h"

namespace quindle {
namespace {

// The picture fitted inside the target's size and centred, the rest clear.
Image Fitted(std::string_view bytes, Vec2i size) {
    Image picture = Image::Decode(bytes, size);
    if (picture.width == size.x && picture.height == size.y) return picture;
    // The smaller ratio keeps the whole picture inside: 400 by 200 in a 200 square gives 0.5,
    // drawn 200 by 100 from (0, 50).
    const float scale = std::min(float(size.x) / picture.width, float(size.y) / picture.height);
    const Vec2i drawn = glm::max(Vec2i(glm::round(Vec2(picture.width, picture.height) * scale)), Vec2i(1));
    const Vec2i corner = (size - drawn) / 2;
    Image fitted(size.x, size.y);
    for (int y = 0; y < drawn.y; ++y) {
        for (int x = 0; x < drawn.x; ++x) {
            // Maps the drawn pixel back to its source; the min catches a rounded-up size that
            // would read past the last column.
            const int fromX = std::min(int(x / scale), picture.width - 1);
            const int fromY = std::min(int(y / scale), picture.height - 1);
            fitted.At(corner.x + x, corner.y + y) = picture.At(fromX, fromY);
        }
    }
    return fitted;
}

}  // namespace

VideoPlayer::~VideoPlayer() {
    Stop();
}

bool VideoPlayer::Play(std::string_view url, bool isLooping) {
    // Withdraws the update of an earlier run, so that it is not registered twice.
    Stop();
    _frames = Assets::List(std::string(url) + "/");
    if (_frames.empty()) {
        Log::Error("No pictures for the video {}", url);
        return false;
    }
    _looping = isLooping;
    _playing = true;
    _time = 0;
    // Matches no picture, so the first one is drawn even if the last run ended on it.
    _frame = -1;
    ShowFrame(0);
    ui::Timers::inst()->AddUpdate({this, &VideoPlayer::OnUpdate});
    return true;
}

void VideoPlayer::Stop() {
    _playing = false;
    ui::Timers::inst()->Remove({this, &VideoPlayer::OnUpdate});
}

void VideoPlayer::OnUpdate() {
    _time += Time::UnscaledDelta();
    // Worked out from the total time, so a slow screen skips pictures instead of slowing the
    // video.
    int frame = static_cast<int>(_time * kFramesPerSecond);
    if (frame >= frameCount()) {
        if (!_looping) {
            // The last picture shown stays on the texture.
            Stop();
            return;
        }
        // With 10 pictures, frame 23 shows number 3.
        frame %= frameCount();
    }
    ShowFrame(frame);
}

void VideoPlayer::ShowFrame(int frame) {
    if (frame == _frame) return;
    // Noted before the read, so a picture that fails is not tried again on every update while it
    // is due.
    _frame = frame;
    Guarded("Showing a video", [&] {
        _target->Paste(Fitted(Assets::Read(_frames[frame]), {_target->width(), _target->height()}), 0, 0);
    });
}

void UIVideoPlayerWrapper::PlayVideo(std::string_view url) {
    _url = url;
    if (!_player) CreateTextures();
    _player->Play(url, true);
}

void UIVideoPlayerWrapper::Stop() {
    if (_player) _player->Stop();
}

void UIVideoPlayerWrapper::Dispose() {
    // With the player gone, a later PlayVideo builds player and texture anew.
    _player.reset();
    _rtexVideo.reset();
    if (_imgVideo) _imgVideo->SetTexture(nullptr);
}

void UIVideoPlayerWrapper::FollowHolderSize(bool follow) {
    // Ignoring a repeated request keeps the handler from being added twice.
    if (follow == _followsHolder || !_holder) return;
    _followsHolder = follow;
    if (follow) {
        _holder->onSizeChanged.Add(this, &UIVideoPlayerWrapper::OnHolderResized);
    } else {
        _holder->onSizeChanged.Remove(this, &UIVideoPlayerWrapper::OnHolderResized);
    }
}

void UIVideoPlayerWrapper::CreateTextures() {
    // Whole pixels of the screen, so that the frames are as sharp as the rest.
    const Vec2i pixels = glm::max(Vec2i(glm::round(_holder->size() * ui::Stage::inst()->pixelScale())), Vec2i(1));
    _rtexVideo = std::make_shared<Texture>(pixels.x, pixels.y);
    _player = std::make_unique<VideoPlayer>(_rtexVideo);
    if (_imgVideo) _imgVideo->SetTexture(_rtexVideo);
}

void UIVideoPlayerWrapper::OnHolderResized() {
    if (!_player) return;
    // Asked before CreateTextures replaces the player, as the new one is not playing. The video
    // then starts again from its first picture.
    const bool playing = _player->isPlaying();
    CreateTextures();
    if (playing) _player->Play(_url, true);
}

void UIVideoPlayer::OnConstruct() {
    imgVideo = GetChild<ui::Loader>("imgVideo");
    _wrapperVideo = std::make_unique<UIVideoPlayerWrapper>(imgVideo, this);
}

void UIVideoPlayer::Dispose() {
    if (_wrapperVideo) _wrapperVideo->Dispose();
    ui::Panel::Dispose();
}

}  // namespace quindle
