// The parameter range of a curve given to a 2D intersector: each end may be
// bounded (parameter, point, tolerance); a domain bounded at both ends may be
// closed, with two equivalent parameters whose difference is the period.
// Parameters and point coordinates are stored clamped to +/- the infinite
// value of Precision.
#ifndef IntRes2d_Domain_HeaderFile
#define IntRes2d_Domain_HeaderFile

#include <Standard_DefineHandle.hxx>
#include <gp_Pnt2d.hxx>

class IntRes2d_Domain
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IntRes2d_Domain();
  Standard_EXPORT IntRes2d_Domain(const gp_Pnt2d& Pnt1, const Standard_Real Par1, const Standard_Real Tol1,
                                  const gp_Pnt2d& Pnt2, const Standard_Real Par2, const Standard_Real Tol2);
  Standard_EXPORT IntRes2d_Domain(const gp_Pnt2d& Pnt, const Standard_Real Par, const Standard_Real Tol,
                                  const Standard_Boolean First);

  Standard_EXPORT void SetValues(const gp_Pnt2d& Pnt1, const Standard_Real Par1, const Standard_Real Tol1,
                                 const gp_Pnt2d& Pnt2, const Standard_Real Par2, const Standard_Real Tol2);
  Standard_EXPORT void SetValues(const gp_Pnt2d& Pnt, const Standard_Real Par, const Standard_Real Tol,
                                 const Standard_Boolean First);
  // Unbounded at both ends.
  Standard_EXPORT void SetValues();

  // Closes the domain; p_last - p_first is the period, which must be positive.
  Standard_EXPORT void SetEquivalentParameters(const Standard_Real p_first, const Standard_Real p_last);

  Standard_Boolean HasFirstPoint() const noexcept { return (status & 1) != 0; }
  Standard_Boolean HasLastPoint() const noexcept { return (status & 2) != 0; }
  Standard_Boolean IsClosed() const noexcept { return (status & 4) != 0; }

  Standard_EXPORT Standard_Real   FirstParameter() const;
  Standard_EXPORT const gp_Pnt2d& FirstPoint() const;
  Standard_EXPORT Standard_Real   FirstTolerance() const;
  Standard_EXPORT Standard_Real   LastParameter() const;
  Standard_EXPORT const gp_Pnt2d& LastPoint() const;
  Standard_EXPORT Standard_Real   LastTolerance() const;

  void EquivalentParameters(Standard_Real& p_first, Standard_Real& p_last) const noexcept
  {
    p_first = periodfirst;
    p_last  = periodlast;
  }

private:
  Standard_Integer status;
  Standard_Real    first_param;
  Standard_Real    last_param;
  Standard_Real    first_tol;
  Standard_Real    last_tol;
  gp_Pnt2d         first_point;
  gp_Pnt2d         last_point;
  Standard_Real    periodfirst;
  Standard_Real    periodlast;
};

#endif
