// Turns IGES surface entities into faces (or shells of faces), and gives
// with the face of a surface the parameter frame that carries the
// surface's IGES parameter-space curves onto the face.
//
// TransferTopoSurface dispatches by kind (basic surfaces, trimmed 144,
// revolution 120, tabulated cylinder 122, ruled 118, plane 108, bounded
// 143, offset 140, perforated plane 402 form 9) and binds every result,
// null or not, so an entity is translated once.  A cached result restores
// the sweep length its translation set (the line generatrix length of a
// 120, the signed extrusion extent of a 122's face), so a second
// parameter frame on a shared surface is the same as the first.
//
// Placement: an entity with a transformation sets the general precision
// to 1e-4 and moves its result by the converted rigid transformation (in
// model units); a matrix that is not rigid gives warning "IGES_1035".
//
// The offset of an offset surface adds both distances on a copy of the
// basis offset surface: the face bound to the basis keeps its own value.
// A hole of a perforated plane is placed relative to its parent plane, so
// a hole and a parent carrying the same transformation stay together.
//
// ParamSurface gives the face of TransferTopoSurface with the frame
// (a 2D transformation composed after the caller's one, and a U factor)
// that maps the IGES parameter space onto the face's.  A null shape gives
// fail "IGES_1005", a shell of several faces warning "IGES_1156" and the
// shell itself with the frame left untouched.  A periodic elementary face
// without a seam edge takes no seam shift.
#ifndef IGESToBRep_TopoSurface_HeaderFile
#define IGESToBRep_TopoSurface_HeaderFile

#include <IGESToBRep_CurveAndSurface.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>
#include <gp_Trsf2d.hxx>

#include <IGESBasic_SingleParent.hxx>
#include <IGESGeom_BoundedSurface.hxx>
#include <IGESGeom_OffsetSurface.hxx>
#include <IGESGeom_Plane.hxx>
#include <IGESGeom_RuledSurface.hxx>
#include <IGESGeom_SurfaceOfRevolution.hxx>
#include <IGESGeom_TabulatedCylinder.hxx>
#include <IGESGeom_TrimmedSurface.hxx>

class IGESToBRep_TopoCurve;

class IGESToBRep_TopoSurface : public IGESToBRep_CurveAndSurface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IGESToBRep_TopoSurface();
  Standard_EXPORT explicit IGESToBRep_TopoSurface(const IGESToBRep_CurveAndSurface& theCS);
  Standard_EXPORT IGESToBRep_TopoSurface(const Standard_Real theEps, const Standard_Real theEpsCoeff,
                                         const Standard_Real theEpsGeom, const Standard_Boolean theModeTransfer,
                                         const Standard_Boolean theModeApprox, const Standard_Boolean theOptimized);

  Standard_EXPORT TopoDS_Shape TransferTopoSurface(const Handle(IGESData_IGESEntity)& theStart);
  Standard_EXPORT TopoDS_Shape TransferTopoBasicSurface(const Handle(IGESData_IGESEntity)& theStart);
  Standard_EXPORT TopoDS_Shape TransferOffsetSurface(const Handle(IGESGeom_OffsetSurface)& theStart);
  Standard_EXPORT TopoDS_Shape TransferRuledSurface(const Handle(IGESGeom_RuledSurface)& theStart);
  Standard_EXPORT TopoDS_Shape TransferSurfaceOfRevolution(const Handle(IGESGeom_SurfaceOfRevolution)& theStart);
  Standard_EXPORT TopoDS_Shape TransferTabulatedCylinder(const Handle(IGESGeom_TabulatedCylinder)& theStart);
  Standard_EXPORT TopoDS_Shape TransferTrimmedSurface(const Handle(IGESGeom_TrimmedSurface)& theStart);
  Standard_EXPORT TopoDS_Shape TransferBoundedSurface(const Handle(IGESGeom_BoundedSurface)& theStart);
  Standard_EXPORT TopoDS_Shape TransferPlane(const Handle(IGESGeom_Plane)& theStart);
  Standard_EXPORT TopoDS_Shape TransferPerforate(const Handle(IGESBasic_SingleParent)& theStart);
  // A face (theFirst true) or the bounding wire (false) of a plane, with
  // the plane of its equation (file units) and its transformation.
  Standard_EXPORT TopoDS_Shape TransferPlaneParts(const Handle(IGESGeom_Plane)& theStart, gp_Pln& thePln,
                                                  gp_Trsf& theTrsf, const Standard_Boolean theFirst);

  Standard_EXPORT TopoDS_Shape ParamSurface(const Handle(IGESData_IGESEntity)& theStart, gp_Trsf2d& theTrans,
                                            Standard_Real& theUFact);

  // The sweep length left by the last surface translation.
  Standard_Real SweepLength() const noexcept { return mySweepLength; }

private:
  // True when theSub is present and of the kind; else fail theKey on theStart.
  Standard_Boolean isOfKind(const Handle(IGESData_IGESEntity)& theStart, const Handle(IGESData_IGESEntity)& theSub,
                            Standard_Boolean (*theIsKind)(const Handle(IGESData_IGESEntity)&),
                            const Standard_CString theKey);
  // Moves theShape by the entity's transformation, when it has one.
  void place(const Handle(IGESData_IGESEntity)& theStart, TopoDS_Shape& theShape);
  // The sweep length the translation of theStart into theShape set.
  Standard_Real cachedSweepLength(const Handle(IGESData_IGESEntity)& theStart, const TopoDS_Shape& theShape) const;
  // A curve of a ruled surface as an edge or a wire whose lines run on
  // [0, 1]; null with fail theKey when it is not a curve kind.
  TopoDS_Shape rulingCurve(const Handle(IGESData_IGESEntity)& theStart, const Handle(IGESData_IGESEntity)& theCurve,
                           const Standard_CString theKey, IGESToBRep_TopoCurve& theTool);
  Handle(TCollection_HAsciiString) label(const Handle(IGESData_IGESEntity)& theEnt) const;
  // The face of a translated basis: its only face, the first face of a
  // shell (theFirstOnly) or a null face.
  TopoDS_Shape trimmedBasis(const Handle(IGESData_IGESEntity)& theStart, const Handle(IGESData_IGESEntity)& theBasis,
                            gp_Trsf2d& theTrans, Standard_Real& theUFact, TopoDS_Face& theFace);

  Standard_Real mySweepLength;
};

#endif
