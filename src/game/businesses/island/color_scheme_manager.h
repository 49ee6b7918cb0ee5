// Colours the island's materials from one of several schemes when it starts. The other operations are for an artist
// who is trying looks out; the game calls none of them.
#pragma once

#include "engine/core/color.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace quindle {

struct ColorScheme {
    void Describe(Fields& fields);

    std::string schemeName;
    Color skyboxColor, oceanColor, beachColor, grassColor, mountainColor;
    Color buildingMainColor, buildingAccentColor, vehicleColor;
};

struct MaterialReference {
    void Describe(Fields& fields) { FIELDS(material, name, colorPropertyNames, debugInfo); }

    AssetRef<Material> material;
    std::string name;
    std::vector<std::string> colorPropertyNames{"_Color"};
    bool debugInfo = false;
};

class ColorSchemeManager : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    // An index outside the list changes nothing.
    void ApplyColorScheme(int index);
    void NextColorScheme() { StepScheme(1); }
    void PreviousColorScheme() { StepScheme(-1); }
    // Points every reference that still names only "_Color" at a colour that its material really has.
    void ForceDetectAllProperties();
    void DebugLandColorMaterial();
    // The type is "ocean", "beach", "grass", "mountain", "building", "accent" or "vehicle"; any other uses the colour.
    static void ApplyWarmIslandStyle(Material& material, const Color& color, std::string_view type);
    // White for a text that is no colour.
    static Color HexToColor(std::string_view hex);

    Ref<Camera> skyboxCamera;
    AssetRef<Material> skyboxMaterial;
    std::vector<MaterialReference> oceanMaterials, beachMaterials, grassMaterials, mountainMaterials;
    std::vector<MaterialReference> buildingMainMaterials, buildingAccentMaterials, vehicleMaterials;
    std::vector<ColorScheme> colorSchemes;
    int currentSchemeIndex = 0;
    bool enableDebugLog = true;
    bool autoDetectProperties = true;

private:
    void StepScheme(int step);
    void ApplySky(const Color& color);
    void ApplyToMaterial(const MaterialReference& reference, const Color& color, std::string_view group) const;
};

}  // namespace quindle
