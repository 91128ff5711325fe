// Turns IGES curve entities into topology: in model space a vertex from a
// point (116), an edge or a wire from a basic curve, a wire from a
// composite curve (102), a wire on a face from a curve on a parametric
// surface (142) or a boundary (141), an edge or wire from an offset curve
// (130); in the parameter space of a given face the same shapes with
// parameter curves on the face in place of 3D curves.  The 2D operations
// take the face and the parameter frame (a 2D transformation and a factor
// for the U parameter) that the surface tool gave for the face's surface.
//
// Problems are recorded as keyed fails and warnings on the entity; a null
// shape means nothing was made.  Failures of the geometry kernel raised on
// the way are not caught here (the dispatchers of the base catch them).
//
// Results and state:
//   - the curves of the last basic-curve transfer (3D and 2D apart), as
//     the basic-curve tool gave them, the degree-1 B-splines replaced by
//     their straight pieces in the approximation mode; a 2D transfer
//     transforms its curves in place by the parameter frame;
//   - the bad-case flag: set by a basic-curve transfer that made a closed
//     circular arc into one edge, cleared only by SetBadCase(false); false
//     in a new tool;
//   - every conversion of an entity's transformation sets the general
//     precision to 1e-4, for the rest of the tool's life.
//
// A member of a model-space composite curve without a transformation of
// its own takes the edge already bound to the same curve entity (by a
// face's edge list, by a group that lists the curve itself, or by another
// such composite), when the edge it gives itself runs alike (see
// sharedEdgeOr; a basic curve this tool splits into pieces takes a single
// edge made of it that runs alike all of them); in a composite met free
// (SetBindMembers) a member's edge that is not bound yet is bound to its
// entity for the later uses: one entity, one edge, whatever the order.  A
// taken edge keeps the vertices that hold other edges: the joints bring
// the neighbours made here onto them; a composite where two taken edges
// meet on different such vertices makes edges of its own.
//
// Placement: with the transfer mode off the basic curves come with their
// transformation built in, so only parametric splines (112), composite
// curves, points in the transfer mode, curves on surfaces, boundaries and
// offset curves are moved by their converted transformation (translation
// in model units); a transformation that is not a similarity leaves the
// shape unmoved with warning "IGES_1035" (points: silently).
//
// The contours of curves on surfaces and boundaries are made by the
// boundary tool of the package's algo container (IGESToBRep_IGESBoundary
// or a derived one).  An offset curve of an offset curve adds the inner
// distance with the sign of the inner normal against the outer one when
// the normals are parallel; otherwise the inner offset is the basis.  Over
// a basis wire the offset range is laid along the edges by their summed
// parameter lengths; each edge meeting the range gets its part of it.
#ifndef IGESToBRep_TopoCurve_HeaderFile
#define IGESToBRep_TopoCurve_HeaderFile

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <IGESGeom_Boundary.hxx>
#include <IGESGeom_CompositeCurve.hxx>
#include <IGESGeom_CurveOnSurface.hxx>
#include <IGESGeom_OffsetCurve.hxx>
#include <IGESGeom_Point.hxx>
#include <IGESToBRep_CurveAndSurface.hxx>
#include <TColGeom2d_SequenceOfCurve.hxx>
#include <TColGeom_SequenceOfCurve.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Trsf2d.hxx>

#include <vector>

class IGESToBRep_TopoCurve : public IGESToBRep_CurveAndSurface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IGESToBRep_TopoCurve();
  Standard_EXPORT explicit IGESToBRep_TopoCurve(const IGESToBRep_CurveAndSurface& theCS);
  Standard_EXPORT IGESToBRep_TopoCurve(const Standard_Real theEps, const Standard_Real theEpsCoeff,
                                       const Standard_Real theEpsGeom, const Standard_Boolean theModeTransfer,
                                       const Standard_Boolean theModeApprox, const Standard_Boolean theOptimized);

  Standard_EXPORT TopoDS_Shape TransferTopoCurve(const Handle(IGESData_IGESEntity)& theStart);
  Standard_EXPORT TopoDS_Shape Transfer2dTopoCurve(const Handle(IGESData_IGESEntity)& theStart,
                                                   const TopoDS_Face& theFace, const gp_Trsf2d& theTrans,
                                                   const Standard_Real theUFact);

  Standard_EXPORT TopoDS_Shape TransferTopoBasicCurve(const Handle(IGESData_IGESEntity)& theStart);
  Standard_EXPORT TopoDS_Shape Transfer2dTopoBasicCurve(const Handle(IGESData_IGESEntity)& theStart,
                                                        const TopoDS_Face& theFace, const gp_Trsf2d& theTrans,
                                                        const Standard_Real theUFact);

  Standard_EXPORT TopoDS_Vertex TransferPoint(const Handle(IGESGeom_Point)& theStart);
  Standard_EXPORT TopoDS_Vertex Transfer2dPoint(const Handle(IGESGeom_Point)& theStart);

  Standard_EXPORT TopoDS_Shape TransferCompositeCurve(const Handle(IGESGeom_CompositeCurve)& theStart);
  Standard_EXPORT TopoDS_Shape Transfer2dCompositeCurve(const Handle(IGESGeom_CompositeCurve)& theStart,
                                                        const TopoDS_Face& theFace, const gp_Trsf2d& theTrans,
                                                        const Standard_Real theUFact);

  // A curve on surface met on its own: a wire on a face of its surface, or
  // the shape of its model-space curve when the surface gives no single
  // face.
  Standard_EXPORT TopoDS_Shape TransferCurveOnSurface(const Handle(IGESGeom_CurveOnSurface)& theStart);
  // The contour of a curve on surface on theFace, which is replaced by the
  // face with the wire added.
  Standard_EXPORT TopoDS_Shape TransferCurveOnFace(TopoDS_Face& theFace, const Handle(IGESGeom_CurveOnSurface)& theStart,
                                                   const gp_Trsf2d& theTrans, const Standard_Real theUFact,
                                                   const Standard_Boolean theIsCurveOnSurf);
  Standard_EXPORT TopoDS_Shape TransferBoundary(const Handle(IGESGeom_Boundary)& theStart);
  // The boundary's wire, added to theFace itself.
  Standard_EXPORT TopoDS_Shape TransferBoundaryOnFace(TopoDS_Face& theFace, const Handle(IGESGeom_Boundary)& theStart,
                                                      const gp_Trsf2d& theTrans, const Standard_Real theUFact);

  Standard_EXPORT TopoDS_Shape TransferOffsetCurve(const Handle(IGESGeom_OffsetCurve)& theStart);
  Standard_EXPORT TopoDS_Shape Transfer2dOffsetCurve(const Handle(IGESGeom_OffsetCurve)& theStart,
                                                     const TopoDS_Face& theFace, const gp_Trsf2d& theTrans,
                                                     const Standard_Real theUFact);

  Standard_EXPORT void ApproxBSplineCurve(const Handle(Geom_BSplineCurve)& theStart);
  Standard_EXPORT void Approx2dBSplineCurve(const Handle(Geom2d_BSplineCurve)& theStart);

  Standard_Integer NbCurves() const noexcept { return myCurves.Length(); }
  Standard_EXPORT Handle(Geom_Curve) Curve(const Standard_Integer theNum = 1) const;
  Standard_Integer NbCurves2d() const noexcept { return myCurves2d.Length(); }
  Standard_EXPORT Handle(Geom2d_Curve) Curve2d(const Standard_Integer theNum = 1) const;

  // Whether a composite curve binds the edges made of its members to their
  // entities: on for curves met free (a group, a root), off in a new tool
  // (a face's boundary heals its edges after, and they are not shared).
  void             SetBindMembers(const Standard_Boolean theValue) noexcept { myIsBindingMembers = theValue; }
  Standard_Boolean IsBindingMembers() const noexcept { return myIsBindingMembers; }

  void             SetBadCase(const Standard_Boolean theValue) noexcept { myBadCase = theValue; }
  Standard_Boolean BadCase() const noexcept { return myBadCase; }

private:
  // A single-edge member of a composite curve, the edge it gave the wire
  // (taken from another use of the entity, or made here), and the edge's
  // vertices (of the forward edge) when it joined the wire; or, without
  // entity, one of the edges made here of a basic curve split into several.
  struct MemberEdge
  {
    Handle(IGESData_IGESEntity) myEntity;
    TopoDS_Shape                myEdge;
    Standard_Boolean            myIsTaken;
    TopoDS_Vertex               myFirst;
    TopoDS_Vertex               myLast;
  };

  TopoDS_Shape TransferCompositeCurveGeneral(const Handle(IGESGeom_CompositeCurve)& theStart,
                                             const Standard_Boolean theIs2d, const TopoDS_Face& theFace,
                                             const gp_Trsf2d& theTrans, const Standard_Real theUFact);

  // The wire of the composite's members joined in turn; with theIsSharing
  // its single-edge members, taking the edges bound to their entities
  // (sharedEdgeOr), and the pieces of its split basic curves are listed in
  // theMembers.  Null on failure.
  TopoDS_Shape compositeWire(const Handle(IGESGeom_CompositeCurve)& theStart, const Standard_Boolean theIs2d,
                             const TopoDS_Face& theFace, const gp_Trsf2d& theTrans, const Standard_Real theUFact,
                             const Standard_Boolean theIsSharing, std::vector<MemberEdge>& theMembers);
  // Gives the taken edges of a joined wire back the vertices the joints
  // moved that hold other edges, the edges made here taking them in place
  // of the moved-in ones; false when another edge of theWire holds a
  // moved-in vertex too (a taken edge, an edge of an inner composite): the
  // wire is then not joined.
  static Standard_Boolean rejoinTaken(const TopoDS_Shape& theWire, const std::vector<MemberEdge>& theMembers);

  // The result of a basic-curve transfer of theNbEdges edges: the edge
  // when there is one (setting the bad-case flag for a closed arc), else
  // the wire with warning "IGES_1120".
  TopoDS_Shape basicResult(const Handle(IGESData_IGESEntity)& theStart, const Standard_Integer theNbEdges,
                           const TopoDS_Shape& theWire, const TopoDS_Shape& theEdge);

  // theOwn, the shape a member of a model-space composite curve gives, or
  // the edge bound to the same entity when theOwn is an edge (or the wire
  // of a split curve's pieces) and the bound one still runs alike (the
  // same range, the same course within its tolerance, whatever the healing
  // did to it since): a face's edge and a free wire's are then one.
  TopoDS_Shape sharedEdgeOr(const Handle(IGESData_IGESEntity)& theMember, const TopoDS_Shape& theOwn) const;

  // The face of a curve's surface entity (the only face of a shell; null
  // otherwise) with its parameter frame, through the surface tool; fail
  // theKey on theStart when the entity is no surface.  Gives the shape of
  // the surface, null when there is nothing to go on with.
  TopoDS_Shape paramFace(const Handle(IGESData_IGESEntity)& theStart, const Handle(IGESData_IGESEntity)& theSurf,
                         const Standard_CString theKey, gp_Trsf2d& theTrans, Standard_Real& theUFact,
                         TopoDS_Face& theFace);

  // Moves theShape by the entity's converted transformation (theFactor on
  // its translation); warning "IGES_1035" on failure when theToWarn.
  void applyLocation(const Handle(IGESData_IGESEntity)& theStart, TopoDS_Shape& theShape,
                     const Standard_Real theFactor, const Standard_Boolean theToWarn = Standard_True);
  // The entity's label in the model, for the message arguments.
  Handle(TCollection_HAsciiString) label(const Handle(IGESData_IGESEntity)& theEnt) const;

  TColGeom_SequenceOfCurve   myCurves;
  TColGeom2d_SequenceOfCurve myCurves2d;
  Standard_Boolean           myBadCase;
  Standard_Boolean           myIsBindingMembers;
};

#endif
