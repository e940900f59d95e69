#pragma once
// In a folder that no library holds.
