#pragma once

// Renders off screen with the software scene graph, unless the caller's
// environment already chose a platform or a backend (tools and benchmarks).
void preferHeadlessRendering();
