/*
 * Flattens every story script into one list of boxes, in the order of the scripts and of their
 * boxes. Each box is named by its script and its 1-based number, and carries the speaker's note
 * from kSpeakers.
 */
#include "story_boxes.h"

#include "ui/story_script.h"

namespace {

struct Speaker {
  int faceSlot;
  const char* description;
};

// Who each face is, for the translator's notes.
constexpr Speaker kSpeakers[] = {
    {Face::ShrineKeeper, "the shrine keeper, Suzuna"},
    {Face::Host, "the host of the show, Fanfare"},
    {Face::Reporter, "the reporter, Mimi"},
    {Face::Ozelle, "Ozelle, the terse leader"},
    {Face::Brisa, "Brisa, all energy"},
    {Face::Tansy, "Tansy, timid and stammering"},
    {Face::Perrin, "Perrin, sleepy and thinking of snacks"},
    {Face::Odile, "Odile, the grand lady"},
    {Face::Corvina, "Corvina, the cool marksman"},
    {Face::Pipa, "Pipa, the youngest, a prankster"},
    {Face::Quenby, "Quenby, the accountant who smells money"},
};

// A linear search, where a face slot with no entry gives an empty speaker.
std::string SpeakerOf(int faceSlot) {
  for (const Speaker& speaker : kSpeakers) {
    if (speaker.faceSlot == faceSlot) return speaker.description;
  }
  return {};
}

}  // namespace

std::vector<StoryBoxPlace> EveryStoryBox() {
  std::vector<StoryBoxPlace> boxes;
  for (const NamedStoryScript& script : EveryStoryScript()) {
    for (std::size_t index = 0; index < script.boxes.size(); ++index) {
      const StoryBox& box = script.boxes[index];
      // The third box of the "opening" script becomes "opening box 3".
      boxes.push_back({std::string(script.name) + " box " + std::to_string(index + 1), SpeakerOf(box.faceSlot), box.text});
    }
  }
  return boxes;
}
