// A single cubic span from one value to another with given end slopes: an
// S-shaped step when the slopes are zero.
#ifndef Law_S_HeaderFile
#define Law_S_HeaderFile

#include <Law_BSpFunc.hxx>

DEFINE_STANDARD_HANDLE(Law_S, Law_BSpFunc)

class Law_S : public Law_BSpFunc
{
public:
  Law_S() noexcept {}

  //! Value V1 with slope D1 at P1, value V2 with slope D2 at P2; the range
  //! becomes [P1, P2].
  Standard_EXPORT void Set(const Standard_Real P1, const Standard_Real V1, const Standard_Real D1,
                           const Standard_Real P2, const Standard_Real V2, const Standard_Real D2);

  //! The same with zero slopes.
  Standard_EXPORT void Set(const Standard_Real P1, const Standard_Real V1, const Standard_Real P2,
                           const Standard_Real V2);

  DEFINE_STANDARD_RTTI(Law_S)
};

#endif
