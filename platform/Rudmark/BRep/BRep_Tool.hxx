// Reads the geometry of vertices, edges and faces.
//
// Results are in the frame of the shape argument (its location applied),
// except where a location is handed back: Curve(E, L, f, l) and
// Surface(F, L) give the stored geometry and the location that places it.
//
// Parameter curves follow the orientation of the edge argument: on a seam,
// the forward edge gives the first curve of the pair and the reversed edge
// the second.  An edge on a plane without a stored parameter curve gets
// one computed from its 3D curve (lines, circles, ellipses, B-splines and
// their trimmed forms lying in the plane); other edges give a null curve.
//
// Range(E): the range of the 3D curve, or that of the first parameter curve
// for an edge without one.  Parameter(V, E) is the parameter given to V on
// E, else the first (V forward in E) or last (V reversed) end of the range;
// a vertex that is not on the edge raises Standard_NoSuchObject
// "BRep_Tool::Parameter".  HasContinuity(E) tells whether a regularity is
// recorded for E (BRep_Builder::Continuity, BRepLib::EncodeRegularity).
// A shape of the wrong kind raises Standard_TypeMismatch, a null shape
// Standard_NullObject.
#ifndef BRep_Tool_HeaderFile
#define BRep_Tool_HeaderFile

#include <Geom2d_Curve.hxx>
#include <GeomAbs_Shape.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_TypeMismatch.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

class BRep_Tool
{
public:
  DEFINE_STANDARD_ALLOC

  // ---- faces
  Standard_EXPORT static Handle(Geom_Surface) Surface(const TopoDS_Face& theF);
  Standard_EXPORT static const Handle(Geom_Surface)& Surface(const TopoDS_Face& theF, TopLoc_Location& theL);
  Standard_EXPORT static Standard_Real    Tolerance(const TopoDS_Face& theF);
  Standard_EXPORT static Standard_Boolean NaturalRestriction(const TopoDS_Face& theF);

  // ---- edges
  Standard_EXPORT static Standard_Boolean IsGeometric(const TopoDS_Edge& theE);
  Standard_EXPORT static const Handle(Geom_Curve)& Curve(const TopoDS_Edge& theE, TopLoc_Location& theL,
                                                         Standard_Real& theFirst, Standard_Real& theLast);
  Standard_EXPORT static Handle(Geom_Curve) Curve(const TopoDS_Edge& theE, Standard_Real& theFirst,
                                                  Standard_Real& theLast);
  Standard_EXPORT static Handle(Geom2d_Curve) CurveOnSurface(const TopoDS_Edge& theE, const TopoDS_Face& theF,
                                                             Standard_Real& theFirst, Standard_Real& theLast);
  Standard_EXPORT static Handle(Geom2d_Curve) CurveOnSurface(const TopoDS_Edge& theE, const Handle(Geom_Surface)& theS,
                                                             const TopLoc_Location& theL, Standard_Real& theFirst,
                                                             Standard_Real& theLast);
  // The edge's first parameter curve with its surface, location and range;
  // null curve and surface when it has none.
  Standard_EXPORT static void CurveOnSurface(const TopoDS_Edge& theE, Handle(Geom2d_Curve)& theC,
                                             Handle(Geom_Surface)& theS, TopLoc_Location& theL,
                                             Standard_Real& theFirst, Standard_Real& theLast);
  // E has two parameter curves on the face (it is a seam of it).
  Standard_EXPORT static Standard_Boolean IsClosed(const TopoDS_Edge& theE, const TopoDS_Face& theF);
  Standard_EXPORT static Standard_Boolean IsClosed(const TopoDS_Edge& theE, const Handle(Geom_Surface)& theS,
                                                   const TopLoc_Location& theL);
  Standard_EXPORT static Standard_Real    Tolerance(const TopoDS_Edge& theE);
  Standard_EXPORT static void Range(const TopoDS_Edge& theE, Standard_Real& theFirst, Standard_Real& theLast);
  Standard_EXPORT static void Range(const TopoDS_Edge& theE, const TopoDS_Face& theF, Standard_Real& theFirst,
                                    Standard_Real& theLast);
  Standard_EXPORT static Standard_Boolean SameParameter(const TopoDS_Edge& theE);
  Standard_EXPORT static Standard_Boolean SameRange(const TopoDS_Edge& theE);
  Standard_EXPORT static Standard_Boolean Degenerated(const TopoDS_Edge& theE);
  Standard_EXPORT static Standard_Boolean HasContinuity(const TopoDS_Edge& theE);
  Standard_EXPORT static Standard_Boolean HasContinuity(const TopoDS_Edge& theE, const TopoDS_Face& theF1,
                                                        const TopoDS_Face& theF2);
  // The recorded regularity between the two faces, C0 when none is.
  Standard_EXPORT static GeomAbs_Shape Continuity(const TopoDS_Edge& theE, const TopoDS_Face& theF1,
                                                  const TopoDS_Face& theF2);

  // ---- vertices
  Standard_EXPORT static gp_Pnt        Pnt(const TopoDS_Vertex& theV);
  Standard_EXPORT static Standard_Real Tolerance(const TopoDS_Vertex& theV);
  Standard_EXPORT static Standard_Real Parameter(const TopoDS_Vertex& theV, const TopoDS_Edge& theE);
  Standard_EXPORT static Standard_Real Parameter(const TopoDS_Vertex& theV, const TopoDS_Edge& theE,
                                                 const TopoDS_Face& theF);
  Standard_EXPORT static Standard_Real Parameter(const TopoDS_Vertex& theV, const TopoDS_Edge& theE,
                                                 const Handle(Geom_Surface)& theS, const TopLoc_Location& theL);
  // The vertex's point in the parameter space of the face, through an edge
  // of the face that holds it; Standard_NoSuchObject "BRep_Tool::Parameters"
  // when none does.
  Standard_EXPORT static gp_Pnt2d Parameters(const TopoDS_Vertex& theV, const TopoDS_Face& theF);

  // The TShape of theS as the boundary-representation class T, checked to
  // be of kind theKind; theWho names the caller in the exception.
  template <class T>
  static T* TShapeOf(const TopoDS_Shape& theS, const TopAbs_ShapeEnum theKind, const char* theWho)
  {
    if (theS.IsNull())
      Standard_NullObject::Raise(theWho);
    if (theS.ShapeType() != theKind)
      Standard_TypeMismatch::Raise(theWho);
    return static_cast<T*>(theS.TShape().get());
  }
};

#endif
