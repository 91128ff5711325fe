// Makes faces.
//
//   (S, tol)                     a face on the natural bounds of S;
//   (S, u0, u1, v0, v1, tol)     a face on S bounded by those parameters;
//   (plane, W, inside)           a face on the plane bounded by the wire W
//                                as it is given (with inside true, W is
//                                reversed when it runs clockwise about the
//                                plane's normal); not done when a vertex of
//                                W lies off the plane;
//   (F) then Add(W)              a new face with the surface, location,
//                                tolerance and wires of F, to which Add
//                                appends W (its natural-restriction flag is
//                                cleared).
//
// A face on bounds has one wire of four edges in this order: v = v0 (u
// increasing), u = u1 (v increasing), v = v1 and u = u0 (both used
// reversed), each with its 3D curve (the surface's iso-curve, parameterised
// by the running parameter) and its parameter curve, a Geom2d_Line of unit
// speed.  Where the surface closes up across the bounds (a cylinder over a
// full turn, a torus) the two opposite edges are one seam edge with a pair
// of parameter curves, the first (u = u1, resp. v = v0) for its forward use.
// An iso-curve that shrinks to a point (the poles of a sphere, the apex of
// a cone) gives a degenerated edge, with no 3D curve, on the vertex there.
// Corners at the same point share one vertex.  A face with an infinite
// bound has no wire (it is unbounded: marked infinite).  Natural bounds set
// the natural-restriction flag.  Not done when u0 >= u1 or v0 >= v1, or
// the surface is null.  Face() of a maker that is not done raises
// StdFail_NotDone "BRepLib_MakeFace::Face".
#ifndef BRepLib_MakeFace_HeaderFile
#define BRepLib_MakeFace_HeaderFile

#include <Geom_Surface.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

class BRepLib_MakeFace
{
public:
  DEFINE_STANDARD_ALLOC

  BRepLib_MakeFace() noexcept : myIsDone(Standard_False) {}
  Standard_EXPORT explicit BRepLib_MakeFace(const TopoDS_Face& theF);
  Standard_EXPORT BRepLib_MakeFace(const Handle(Geom_Surface)& theS, const Standard_Real theTolDegen);
  Standard_EXPORT BRepLib_MakeFace(const Handle(Geom_Surface)& theS, const Standard_Real theU0,
                                   const Standard_Real theU1, const Standard_Real theV0, const Standard_Real theV1,
                                   const Standard_Real theTolDegen);
  Standard_EXPORT BRepLib_MakeFace(const gp_Pln& thePlane, const TopoDS_Wire& theW,
                                   const Standard_Boolean theInside = Standard_True);

  Standard_EXPORT void Init(const TopoDS_Face& theF);
  Standard_EXPORT void Init(const Handle(Geom_Surface)& theS, const Standard_Boolean theBound,
                            const Standard_Real theTolDegen);
  Standard_EXPORT void Init(const Handle(Geom_Surface)& theS, const Standard_Real theU0, const Standard_Real theU1,
                            const Standard_Real theV0, const Standard_Real theV1, const Standard_Real theTolDegen);
  // Adds a wire to the face being made (not done when there is none).
  Standard_EXPORT void Add(const TopoDS_Wire& theW);

  Standard_Boolean IsDone() const noexcept { return myIsDone; }
  Standard_EXPORT const TopoDS_Face& Face() const;
  operator TopoDS_Face() const { return Face(); }

private:
  TopoDS_Face      myFace;
  Standard_Boolean myIsDone;
};

#endif
