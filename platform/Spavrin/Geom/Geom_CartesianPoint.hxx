// A point of space given by its coordinates.
#ifndef Geom_CartesianPoint_HeaderFile
#define Geom_CartesianPoint_HeaderFile

#include <Geom_Point.hxx>

DEFINE_STANDARD_HANDLE(Geom_CartesianPoint, Geom_Point)

class Geom_CartesianPoint : public Geom_Point
{
public:
  DEFINE_STANDARD_ALLOC

  explicit Geom_CartesianPoint(const gp_Pnt& theP) : myPnt(theP) {}
  Geom_CartesianPoint(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ)
      : myPnt(theX, theY, theZ)
  {
  }

  // Replaces the three coordinates together, whereas SetX, SetY and SetZ change one and keep the
  // other two.
  void SetCoord(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ)
  {
    myPnt.SetCoord(theX, theY, theZ);
  }
  void SetPnt(const gp_Pnt& theP) { myPnt = theP; }
  void SetX(const Standard_Real theX) { myPnt.SetX(theX); }
  void SetY(const Standard_Real theY) { myPnt.SetY(theY); }
  void SetZ(const Standard_Real theZ) { myPnt.SetZ(theZ); }

  Standard_EXPORT void Coord(Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ) const override;
  // Returned by value, so a caller who edits the result does not move this point; SetPnt writes a
  // change back.
  Standard_EXPORT gp_Pnt        Pnt() const override;
  Standard_EXPORT Standard_Real X() const override;
  Standard_EXPORT Standard_Real Y() const override;
  Standard_EXPORT Standard_Real Z() const override;

  Standard_EXPORT void                  Transform(const gp_Trsf& theT) override;
  Standard_EXPORT Handle(Geom_Geometry) Copy() const override;

  DEFINE_STANDARD_RTTI(Geom_CartesianPoint)

private:
  // The whole state of the object: setters and Transform write it, and queries read it directly,
  // so there is no cached value to refresh after a change.
  gp_Pnt myPnt;
};

#endif
