// The kind of element of a discretised object on which a section point lies.
// The order matters: merging two section points keeps the larger kind.
#ifndef Intf_PIType_HeaderFile
#define Intf_PIType_HeaderFile

enum Intf_PIType
{
  Intf_External, // on no element: an end of an overlap of two 2D segments
  Intf_Face,     // inside a triangle of a polyhedron
  Intf_Edge,     // on an edge or a polygon segment
  Intf_Vertex    // at a vertex or a polygon point
};

#endif
