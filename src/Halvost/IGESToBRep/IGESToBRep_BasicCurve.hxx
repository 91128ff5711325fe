// Translation of the basic IGES curves (circular arcs, conic arcs, copious
// data, lines, parametric splines and rational B-splines) into curves of
// space or of a parameter plane, and of a transformation matrix into a
// Geom_Transformation.  The tool builds geometry only and records each
// problem as a keyed fail (with a null result) or warning on the entity.
//
// Coordinates: with the transfer mode off and a transformation matrix on
// the entity, the entity's transformed accessors are read (its own
// transformation built into the geometry); otherwise the plain ones.
// Parametric splines are never transformed here.
//
// TransferBasicCurve and Transfer2dBasicCurve dispatch on the entity's kind
// and absorb any Standard_Failure raised on the way (null result, no
// message); the 3D result is scaled about the origin by the unit factor.
// Other kinds give null without a message.  The individual operations let
// failures of the geometry kernel pass.
//
// Settings changed for the rest of the tool's life: the 2D arcs and conics
// set the general precision to 0.001 and, for a transformation that tilts
// the entity's plane, switch the transfer mode on (with a warning: the
// transformation is ignored from then on); TransferTransformation sets the
// general precision to 1e-5.  Transfer2dSplineCurve works at the geometric
// precision 1e-9 and puts the former value back.
#ifndef IGESToBRep_BasicCurve_HeaderFile
#define IGESToBRep_BasicCurve_HeaderFile

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Transformation.hxx>
#include <IGESGeom_BSplineCurve.hxx>
#include <IGESGeom_CircularArc.hxx>
#include <IGESGeom_ConicArc.hxx>
#include <IGESGeom_CopiousData.hxx>
#include <IGESGeom_Line.hxx>
#include <IGESGeom_SplineCurve.hxx>
#include <IGESGeom_TransformationMatrix.hxx>
#include <IGESToBRep_CurveAndSurface.hxx>

class IGESToBRep_BasicCurve : public IGESToBRep_CurveAndSurface
{
public:
  DEFINE_STANDARD_ALLOC

  // The base's defaults with the transfer mode off.
  Standard_EXPORT IGESToBRep_BasicCurve();
  Standard_EXPORT explicit IGESToBRep_BasicCurve(const IGESToBRep_CurveAndSurface& theCS);
  Standard_EXPORT IGESToBRep_BasicCurve(const Standard_Real    theEps,
                                        const Standard_Real    theEpsCoeff,
                                        const Standard_Real    theEpsGeom,
                                        const Standard_Boolean theModeTransfer,
                                        const Standard_Boolean theModeApprox,
                                        const Standard_Boolean theOptimized);

  Standard_EXPORT Handle(Geom_Curve)   TransferBasicCurve(const Handle(IGESData_IGESEntity)& theStart);
  Standard_EXPORT Handle(Geom2d_Curve) Transfer2dBasicCurve(const Handle(IGESData_IGESEntity)& theStart);

  Standard_EXPORT Handle(Geom_Curve)   TransferBSplineCurve(const Handle(IGESGeom_BSplineCurve)& theStart);
  Standard_EXPORT Handle(Geom2d_Curve) Transfer2dBSplineCurve(const Handle(IGESGeom_BSplineCurve)& theStart);

  Standard_EXPORT Handle(Geom_Curve)   TransferCircularArc(const Handle(IGESGeom_CircularArc)& theStart);
  Standard_EXPORT Handle(Geom2d_Curve) Transfer2dCircularArc(const Handle(IGESGeom_CircularArc)& theStart);

  Standard_EXPORT Handle(Geom_Curve)   TransferConicArc(const Handle(IGESGeom_ConicArc)& theStart);
  Standard_EXPORT Handle(Geom2d_Curve) Transfer2dConicArc(const Handle(IGESGeom_ConicArc)& theStart);

  Standard_EXPORT Handle(Geom_BSplineCurve)   TransferCopiousData(const Handle(IGESGeom_CopiousData)& theStart);
  Standard_EXPORT Handle(Geom2d_BSplineCurve) Transfer2dCopiousData(const Handle(IGESGeom_CopiousData)& theStart);

  Standard_EXPORT Handle(Geom_Curve)   TransferLine(const Handle(IGESGeom_Line)& theStart);
  Standard_EXPORT Handle(Geom2d_Curve) Transfer2dLine(const Handle(IGESGeom_Line)& theStart);

  Standard_EXPORT Handle(Geom_BSplineCurve)   TransferSplineCurve(const Handle(IGESGeom_SplineCurve)& theStart);
  Standard_EXPORT Handle(Geom2d_BSplineCurve) Transfer2dSplineCurve(const Handle(IGESGeom_SplineCurve)& theStart);

  Standard_EXPORT Handle(Geom_Transformation)
    TransferTransformation(const Handle(IGESGeom_TransformationMatrix)& theStart);

private:
  // The test of the 2D arcs and conics: precision 0.001, and the transfer
  // mode switched on when the transformed axis leaves the arc's axis.
  Standard_Boolean checkPlanar2d(const Handle(IGESData_IGESEntity)& theStart, const gp_Dir& theAxis,
                                 const gp_Dir& theTransformedAxis, const Message_Msg& theWarning);
};

#endif
