// What a sample of the point/surface grid stands for, with the meaning of its
// indices (i, j):
//   node    grid node (i, j);
//   U edge  point of the segment from node (i, j) to node (i+1, j), its U
//           strictly between the two node values, its V that of the nodes;
//   V edge  point of the segment from node (i, j) to node (i, j+1);
//   face    point inside cell (i, j), whose corners are the nodes (i, j),
//           (i+1, j), (i, j+1) and (i+1, j+1).
#ifndef Extrema_SampleKind_HeaderFile
#define Extrema_SampleKind_HeaderFile

enum Extrema_SampleKind
{
  Extrema_SampleNode  = 0,
  Extrema_SampleUEdge = 1,
  Extrema_SampleVEdge = 2,
  Extrema_SampleFace  = 3
};

#endif
