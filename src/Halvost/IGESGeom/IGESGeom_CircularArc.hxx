// Circular arc (type 100, form 0): an arc of the plane z = ZT of the
// definition space, counter-clockwise about +Z from the start point to the
// end point around the centre; equal start and end points make a full
// circle.  The radius is the distance from the centre to the start point.
#ifndef IGESGeom_CircularArc_HeaderFile
#define IGESGeom_CircularArc_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_XY.hxx>

DEFINE_STANDARD_HANDLE(IGESGeom_CircularArc, IGESData_IGESEntity)

class IGESGeom_CircularArc : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGeom_CircularArc();

  // Stores the values as given; sets type 100, form 0.
  Standard_EXPORT void
  Init(const Standard_Real theZT, const gp_XY& theCenter, const gp_XY& theStart, const gp_XY& theEnd);

  Standard_Real ZPlane() const noexcept { return myZT; }
  gp_Pnt2d      Center() const { return gp_Pnt2d(myCenter); }
  gp_Pnt2d      StartPoint() const { return gp_Pnt2d(myStart); }
  gp_Pnt2d      EndPoint() const { return gp_Pnt2d(myEnd); }
  // The points (x, y, ZT), moved by the entity's location when it has one.
  Standard_EXPORT gp_Pnt TransformedCenter() const;
  Standard_EXPORT gp_Pnt TransformedStartPoint() const;
  Standard_EXPORT gp_Pnt TransformedEndPoint() const;

  // The distance from the centre to the start point.
  Standard_EXPORT Standard_Real Radius() const;
  // The angle swept from the start to the end point, in (0, 2 pi]; 2 pi for
  // a closed arc.  Raises Standard_ConstructionError when the start or the
  // end point lies on the centre (and the arc is not closed).
  Standard_EXPORT Standard_Real Angle() const;
  // True when start and end points agree within the parametric confusion
  // tolerance in X and in Y.
  Standard_EXPORT Standard_Boolean IsClosed() const;

  // (0, 0, 1), and that direction moved by the linear part of the location.
  Standard_EXPORT gp_Dir Axis() const;
  Standard_EXPORT gp_Dir TransformedAxis() const;

  DEFINE_STANDARD_RTTI(IGESGeom_CircularArc)

private:
  Standard_Real myZT;
  gp_XY         myCenter;
  gp_XY         myStart;
  gp_XY         myEnd;
};

#endif
