#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/building/HouseData.h"
#include "game/building/HousePalettes.h"

/// One group of a generated house as a style makes it: the table's name and its objects in build order.
struct StyledGroup {
    std::string Name;
    std::vector<HouseObject> Objects;
};

/// Whether a built object drops into place or grows there (plants, lamps, sails).
enum class Arrival { Drop, Grow };

/// Collects one group's objects, each placed by the middle of its bottom so that resting on something is
/// plain in the numbers.
class GroupMaker {
public:
    explicit GroupMaker(std::string_view name) { m_group.Name = std::string(name); }

    /// Adds an unturned `shape` of `size` whose bottom face is centred on `bottom`, in colour 0xRRGGBB.
    HouseObject& Put(HouseShape shape, glm::vec3 size, glm::vec3 bottom, std::uint32_t colour,
        Arrival arrival = Arrival::Drop);

    /// Adds `shape` turned by `rotation` (Euler degrees, quarter turns only) whose turned bottom is centred on
    /// `bottom`; `height` is its height once turned.
    HouseObject& PutTurned(HouseShape shape, glm::vec3 size, glm::vec3 rotation, float height, glm::vec3 bottom,
        std::uint32_t colour, Arrival arrival = Arrival::Drop);

    /// How many objects the group has so far.
    size_t Count() const { return m_group.Objects.size(); }

    /// The group made so far, moved out.
    StyledGroup Take() { return std::move(m_group); }

private:
    StyledGroup m_group;
};

/// The point `radius` from `centre` toward the `eighth` of eight directions around it (0 toward +x, 2 toward
/// +z), at height `y`; written out without trigonometry, whose last bits differ between targets.
glm::vec3 OnRing(glm::vec3 centre, int eighth, float radius, float y);

/// The colour 0xRRGGBB as the house files hold it.
glm::vec4 HouseRgb(std::uint32_t rgb);

/// The outer footprint of a box-shaped body: x from -Width/2 to Width/2, z around CentreZ (the road is at -z).
struct HouseBody {
    float Width = 4.0f;
    float Depth = 3.4f;
    float CentreZ = 0.6f;

    float Left() const { return -0.5f * Width; }
    float Right() const { return 0.5f * Width; }
    float Front() const { return CentreZ - 0.5f * Depth; }
    float Back() const { return CentreZ + 0.5f * Depth; }
};

/// One outer face of a wall: the axis it faces along (x or z), which way (+1 or -1), where the face lies, and
/// the middle of the face along its other axis.
struct WallFace {
    char Axis = 'z';
    float Out = -1.0f;
    float At = 0.0f;

    /// The point `along` units across the face and `up` units high, `out` units in front of it.
    glm::vec3 Point(float along, float up, float out) const;
    /// A size of `across` by `height` on the face, `deep` units out of it.
    glm::vec3 Size(float across, float height, float deep) const;
};

/// The inset of a body's walls behind its corner posts.
inline constexpr float WallInset = 0.05f;

/// The four faces of a body's walls: front (toward the road), back, left and right.
WallFace FrontFace(const HouseBody& body);
WallFace BackFace(const HouseBody& body);
WallFace SideFace(const HouseBody& body, float side);

/// A window on `face`: a frame `width` by `height` with its bottom `bottom` high at `along`, a pane and a sill,
/// and shutters in `shutters` when that is not 0.
void AddWindow(GroupMaker& group, const WallFace& face, float along, float bottom, float width, float height,
    std::uint32_t trim, std::uint32_t shutters = 0);

/// A door on `face` standing on `floor`: frame, leaf and knob (3 objects).
void AddDoor(GroupMaker& group, const WallFace& face, float along, float floor, float width, float height,
    std::uint32_t trim, std::uint32_t leaf);

/// A storey of walls from `bottom` to `bottom + height`: four corner posts and four walls between them.
void AddStoreyWalls(GroupMaker& group, const HouseBody& body, float bottom, float height, std::uint32_t wall,
    std::uint32_t posts);

/// A tree with its trunk's foot at `foot`, `height` tall overall; a fir (a cone) or a round crown.
void AddTree(GroupMaker& group, glm::vec3 foot, float height, bool fir, std::uint32_t leaf);

/// A bed of soil `width` by `depth` on the ground at `centre` with `flowers` flowers along it (1 + flowers).
void AddBed(GroupMaker& group, glm::vec3 centre, float width, float depth, int flowers, int firstColour);

/// A round pond of `radius` at `centre`: water, stones around it and a lily pad (2 + stones objects).
void AddPond(GroupMaker& group, glm::vec3 centre, float radius, int stones);

/// A low fence along x from `fromX` to `toX` at `z`: posts every ~0.8 and a rail resting on them.
void AddFenceRun(GroupMaker& group, float fromX, float toX, float z, std::uint32_t colour);

/// A rowing boat along x on the ground at `centre`: hull, seat and mast (3 objects).
void AddBoat(GroupMaker& group, glm::vec3 centre, std::uint32_t hull, std::uint32_t seat);

/// A bench facing the road at `centre` on the ground (4 objects).
void AddBench(GroupMaker& group, glm::vec3 centre, std::uint32_t colour);
