// A face on a surface bounded by the four sides of a parameter rectangle,
// for the makers that build faces side by side (natural bounds, ruled
// faces, prisms and revolutions).
//
// Each side is an edge, oriented so that it runs the way its parameter
// increases along the side, with its parameter curve on the surface (in
// the parameter of the edge's own curve).  The wire is the bottom and the
// right side as given, then the top and the left side reversed, so the
// face is forward for the surface's normal.  When the left and right sides
// are the same edge (or the bottom and top), it becomes a seam of the face:
// it gets both parameter curves as a pair, the first for its forward use.
// The face has the surface at the identity location and tolerance theTol;
// the edges' tolerances are raised to theTol.
#ifndef BRepLib_QuadFace_HeaderFile
#define BRepLib_QuadFace_HeaderFile

#include <Geom2d_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

class BRepLib_QuadFace
{
public:
  DEFINE_STANDARD_ALLOC

  struct Side
  {
    TopoDS_Edge          Edge;
    Handle(Geom2d_Curve) PCurve;
  };

  Standard_EXPORT static TopoDS_Face Make(const Handle(Geom_Surface)& theS, const Side& theBottom, const Side& theRight,
                                          const Side& theTop, const Side& theLeft, const Standard_Real theTol);

  // The unit-speed lines u = theU (running in v) and v = theV (running in u).
  Standard_EXPORT static Handle(Geom2d_Curve) ULine(const Standard_Real theU);
  Standard_EXPORT static Handle(Geom2d_Curve) VLine(const Standard_Real theV);
};

#endif
