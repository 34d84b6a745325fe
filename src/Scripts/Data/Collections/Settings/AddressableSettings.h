// Where assets are loaded from. The game always runs on its baked bundles.
#pragma once

namespace Quillmere::Scripts::Data::Collections::AddressableSettings {

inline constexpr bool IsAssetDatabaseMode = false;
inline constexpr bool IsSimulateMode = false;
inline constexpr bool IsBundleMode = true;

}  // namespace Quillmere::Scripts::Data::Collections::AddressableSettings
