// The cubic interpolation of (parameter, value) pairs, given as points
// whose X is the parameter and Y the value, in increasing parameter order.
// A periodic law drops the last value: the last parameter closes the period.
#ifndef Law_Interpol_HeaderFile
#define Law_Interpol_HeaderFile

#include <Law_BSpFunc.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

DEFINE_STANDARD_HANDLE(Law_Interpol, Law_BSpFunc)

class Law_Interpol : public Law_BSpFunc
{
public:
  Law_Interpol() noexcept {}

  Standard_EXPORT void Set(const TColgp_Array1OfPnt2d& ParAndRad, const Standard_Boolean Periodic);

  //! With derivative Dd at the first parameter and Df at the last.
  Standard_EXPORT void Set(const TColgp_Array1OfPnt2d& ParAndRad, const Standard_Real Dd, const Standard_Real Df,
                           const Standard_Boolean Periodic);

  //! The parameters are first mapped linearly onto [Ud, Uf].
  Standard_EXPORT void SetInRelative(const TColgp_Array1OfPnt2d& ParAndRad, const Standard_Real Ud,
                                     const Standard_Real Uf, const Standard_Boolean Periodic);

  //! Mapped parameters, and end derivatives with respect to them.
  Standard_EXPORT void SetInRelative(const TColgp_Array1OfPnt2d& ParAndRad, const Standard_Real Ud,
                                     const Standard_Real Uf, const Standard_Real Dd, const Standard_Real Df,
                                     const Standard_Boolean Periodic);

  DEFINE_STANDARD_RTTI(Law_Interpol)

private:
  void interpolate(const TColgp_Array1OfPnt2d& ParAndRad, const Standard_Boolean theRelative,
                   const Standard_Real Ud, const Standard_Real Uf, const Standard_Boolean theWithTangents,
                   const Standard_Real Dd, const Standard_Real Df, const Standard_Boolean Periodic);
};

#endif
