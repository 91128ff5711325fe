// How the sampling point/surface solver picks its start points.
#ifndef Extrema_ExtAlgo_HeaderFile
#define Extrema_ExtAlgo_HeaderFile

enum Extrema_ExtAlgo
{
  // Regular grid, each sample compared with its neighbours; the default.
  Extrema_SampleGrid = 0,
  // Tree of bounding spheres of the grid nodes, searched for the nearest and
  // the farthest node.
  Extrema_SampleTree = 1
};

#endif
