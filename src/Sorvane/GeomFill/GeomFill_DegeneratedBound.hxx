// A side collapsed to one point over a parameter range.
#ifndef GeomFill_DegeneratedBound_HeaderFile
#define GeomFill_DegeneratedBound_HeaderFile

#include <GeomFill_Boundary.hxx>

DEFINE_STANDARD_HANDLE(GeomFill_DegeneratedBound, GeomFill_Boundary)

class GeomFill_DegeneratedBound : public GeomFill_Boundary
{
public:
  // The tolerances go to the base class. First and Last are stored as given, with no check of
  // their order.
  GeomFill_DegeneratedBound(const gp_Pnt& Point, const Standard_Real First, const Standard_Real Last,
                            const Standard_Real Tol3d, const Standard_Real Tolang) noexcept
      : GeomFill_Boundary(Tol3d, Tolang), myPoint(Point), myFirst(First), myLast(Last)
  {
  }

  //! The point, whatever U.
  Standard_EXPORT gp_Pnt Value(const Standard_Real U) const override;
  //! The point and the null vector.
  Standard_EXPORT void D1(const Standard_Real U, gp_Pnt& P, gp_Vec& V) const override;
  //! Keeps First and Last only.
  Standard_EXPORT void Reparametrize(const Standard_Real First, const Standard_Real Last,
                                     const Standard_Boolean FixStart, const Standard_Boolean FixEnd,
                                     const Standard_Real StartSlope, const Standard_Real EndSlope,
                                     const Standard_Boolean Reverse) override;
  Standard_EXPORT void Bounds(Standard_Real& First, Standard_Real& Last) const override;
  // Tells callers beforehand that D1 will yield a null derivative here.
  Standard_Boolean     IsDegenerated() const override { return Standard_True; }

  DEFINE_STANDARD_RTTI(GeomFill_DegeneratedBound)

private:
  // Set at construction and not touched by Reparametrize.
  gp_Pnt        myPoint;
  // The range has no influence on the position: after Reparametrize from 0..1 to 2..5, Bounds
  // returns 2 and 5, while Value(3) is still the same point.
  Standard_Real myFirst;
  Standard_Real myLast;
};

#endif
