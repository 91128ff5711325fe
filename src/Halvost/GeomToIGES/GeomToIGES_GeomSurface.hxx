// Translation of a surface of space, restricted to [U1, U2] x [V1, V2] of
// its parameters, into one new IGES entity with the entities it refers to.
// Nothing is added to the model and nothing is reported: a null surface or
// a kind no overload handles gives a null handle.
//
//   B-spline, Bezier           B-spline surface (128)
//   rectangular trimmed        the entity of its basis (bounds as given)
//   plane                      plane (108), or by "write.iges.plane.mode" 1
//                              a degree-1 B-spline over the bounds; in BRep
//                              mode the plane surface (190)
//   cylinder, cone, sphere,    surface of revolution (120) placed by a
//   torus                      matrix (124); in BRep mode with the analytic
//                              mode the solid surfaces (192 to 198)
//   surface of revolution      surface of revolution (120)
//   linear extrusion           tabulated cylinder (122) on the whole basis
//                              curve (over the asked U bounds where the
//                              basis curve is unbounded)
//   offset surface             offset surface (140), even without a base
//
// The B-spline translation shifts a periodic direction so that U1 (V1)
// falls in the first period and cuts a range that runs past the seam
// (written non-periodic unless it covers a whole period); a failure while
// cutting leaves the surface uncut.  Infinite V bounds are clamped to
// -/+ Precision::Infinite() where a generatrix is made, and so are infinite
// bounds of a plane written as a B-spline.
//
// Length() is the length of the generating segment of the last cylinder,
// cone or revolution of a line, in model units; 1 after every other leaf
// translation and before the first one.  The analytic solid surfaces
// describe the whole surface and ignore the bounds.
//
// GeneratrixShift() is the whole turns (a multiple of 2 pi) by which a
// reader's parameter along the generatrix of the last revolution stands
// from the surface's v, where that generatrix went as a circular arc (a
// sphere, a torus, a revolution of a circle): a reader takes the arc's
// angles from its points, the start in [0, 2 pi), and a face's curves
// written for it must be moved by as much.  0 after every other
// translation and before the first one.
#ifndef GeomToIGES_GeomSurface_HeaderFile
#define GeomToIGES_GeomSurface_HeaderFile

#include <GeomToIGES_GeomEntity.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_BoundedSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_ElementarySurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_Surface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_SweptSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <IGESData_IGESEntity.hxx>

class GeomToIGES_GeomSurface : public GeomToIGES_GeomEntity
{
public:
  DEFINE_STANDARD_ALLOC

  GeomToIGES_GeomSurface() = default;
  explicit GeomToIGES_GeomSurface(const GeomToIGES_GeomEntity& theGE) : GeomToIGES_GeomEntity(theGE) {}

  // By kind: bounded, elementary, swept, offset.
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferSurface(const Handle(Geom_Surface)& theStart,
      const Standard_Real theUdeb, const Standard_Real theUfin, const Standard_Real theVdeb,
      const Standard_Real theVfin);
  // B-spline, Bezier, rectangular trimmed.
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferSurface(const Handle(Geom_BoundedSurface)& theStart,
      const Standard_Real theUdeb, const Standard_Real theUfin, const Standard_Real theVdeb,
      const Standard_Real theVfin);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferSurface(const Handle(Geom_BSplineSurface)& theStart,
      const Standard_Real theUdeb, const Standard_Real theUfin, const Standard_Real theVdeb,
      const Standard_Real theVfin);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferSurface(const Handle(Geom_BezierSurface)& theStart,
      const Standard_Real theUdeb, const Standard_Real theUfin, const Standard_Real theVdeb,
      const Standard_Real theVfin);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferSurface(const Handle(Geom_RectangularTrimmedSurface)& theStart,
      const Standard_Real theUdeb, const Standard_Real theUfin, const Standard_Real theVdeb,
      const Standard_Real theVfin);
  // By kind and modes.
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferSurface(const Handle(Geom_ElementarySurface)& theStart,
      const Standard_Real theUdeb, const Standard_Real theUfin, const Standard_Real theVdeb,
      const Standard_Real theVfin);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferSurface(const Handle(Geom_Plane)& theStart,
      const Standard_Real theUdeb, const Standard_Real theUfin, const Standard_Real theVdeb,
      const Standard_Real theVfin);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferSurface(const Handle(Geom_CylindricalSurface)& theStart,
      const Standard_Real theUdeb, const Standard_Real theUfin, const Standard_Real theVdeb,
      const Standard_Real theVfin);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferSurface(const Handle(Geom_ConicalSurface)& theStart,
      const Standard_Real theUdeb, const Standard_Real theUfin, const Standard_Real theVdeb,
      const Standard_Real theVfin);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferSurface(const Handle(Geom_SphericalSurface)& theStart,
      const Standard_Real theUdeb, const Standard_Real theUfin, const Standard_Real theVdeb,
      const Standard_Real theVfin);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferSurface(const Handle(Geom_ToroidalSurface)& theStart,
      const Standard_Real theUdeb, const Standard_Real theUfin, const Standard_Real theVdeb,
      const Standard_Real theVfin);
  // Linear extrusion, revolution.
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferSurface(const Handle(Geom_SweptSurface)& theStart,
      const Standard_Real theUdeb, const Standard_Real theUfin, const Standard_Real theVdeb,
      const Standard_Real theVfin);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferSurface(const Handle(Geom_SurfaceOfLinearExtrusion)& theStart,
      const Standard_Real theUdeb, const Standard_Real theUfin, const Standard_Real theVdeb,
      const Standard_Real theVfin);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferSurface(const Handle(Geom_SurfaceOfRevolution)& theStart,
      const Standard_Real theUdeb, const Standard_Real theUfin, const Standard_Real theVdeb,
      const Standard_Real theVfin);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferSurface(const Handle(Geom_OffsetSurface)& theStart,
      const Standard_Real theUdeb, const Standard_Real theUfin, const Standard_Real theVdeb,
      const Standard_Real theVfin);

  // The solid surfaces (190 to 198), form 1, on the whole surface.
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferPlaneSurface(const Handle(Geom_Plane)& theStart,
      const Standard_Real theUdeb, const Standard_Real theUfin, const Standard_Real theVdeb,
      const Standard_Real theVfin);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferCylindricalSurface(const Handle(Geom_CylindricalSurface)& theStart,
      const Standard_Real theUdeb, const Standard_Real theUfin, const Standard_Real theVdeb,
      const Standard_Real theVfin);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferConicalSurface(const Handle(Geom_ConicalSurface)& theStart,
      const Standard_Real theUdeb, const Standard_Real theUfin, const Standard_Real theVdeb,
      const Standard_Real theVfin);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferSphericalSurface(const Handle(Geom_SphericalSurface)& theStart,
      const Standard_Real theUdeb, const Standard_Real theUfin, const Standard_Real theVdeb,
      const Standard_Real theVfin);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferToroidalSurface(const Handle(Geom_ToroidalSurface)& theStart,
      const Standard_Real theUdeb, const Standard_Real theUfin, const Standard_Real theVdeb,
      const Standard_Real theVfin);

  Standard_Real Length() const { return myLength; }
  Standard_Real GeneratrixShift() const { return myGeneratrixShift; }

  Standard_Boolean GetBRepMode() const { return myBRepMode; }
  void             SetBRepMode(const Standard_Boolean theFlag) { myBRepMode = theFlag; }
  Standard_Boolean GetAnalyticMode() const { return myAnalyticMode; }
  void             SetAnalyticMode(const Standard_Boolean theFlag) { myAnalyticMode = theFlag; }

private:
  // A surface of revolution (120) of theGeneratrix, given in the frame
  // thePosition, over the angles [U1, U2].
  Handle(IGESData_IGESEntity) revolution(const Handle(Geom_Curve)& theGeneratrix, const gp_Ax3& thePosition,
                                         const Standard_Real theU1, const Standard_Real theU2,
                                         const Standard_Real theV1, const Standard_Real theV2);

  void resetMeasures()
  {
    myLength          = 1.0;
    myGeneratrixShift = 0.0;
  }

  Standard_Real    myLength          = 1.0;
  Standard_Real    myGeneratrixShift = 0.0;
  Standard_Boolean myBRepMode        = Standard_False;
  Standard_Boolean myAnalyticMode    = Standard_False;
};

#endif
