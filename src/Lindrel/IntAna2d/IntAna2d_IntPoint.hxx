// One intersection point of two plane curves: the point, its parameter on
// the first curve and, when the second curve was given parametrically, its
// parameter there.  On an implicit second curve the second parameter does
// not exist and asking for it raises Standard_DomainError.
#ifndef IntAna2d_IntPoint_HeaderFile
#define IntAna2d_IntPoint_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_DefineHandle.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_Real.hxx>
#include <gp_Pnt2d.hxx>

DEFINE_STANDARD_STORABLE_TYPE(IntAna2d_IntPoint)

class IntAna2d_IntPoint
{
public:
  DEFINE_STANDARD_ALLOC

  // Both parameters and both coordinates are the largest double.
  Standard_EXPORT IntAna2d_IntPoint();
  // A point on two parametric curves.
  Standard_EXPORT IntAna2d_IntPoint(const Standard_Real X, const Standard_Real Y, const Standard_Real U1,
                                    const Standard_Real U2);
  // A point on a parametric curve and an implicit one.
  Standard_EXPORT IntAna2d_IntPoint(const Standard_Real X, const Standard_Real Y, const Standard_Real U1);

  // Point and first parameter; the second curve is implicit (the second
  // parameter is left as it was).
  Standard_EXPORT virtual void SetValue(const Standard_Real X, const Standard_Real Y, const Standard_Real U1);
  // Point and both parameters.
  Standard_EXPORT virtual void SetValue(const Standard_Real X, const Standard_Real Y, const Standard_Real U1,
                                        const Standard_Real U2);

  const gp_Pnt2d& Value() const noexcept { return myp; }

  Standard_Real ParameterOnFirst() const noexcept { return myu1; }

  Standard_Real ParameterOnSecond() const
  {
    if (myimplicit)
      Standard_DomainError::Raise("");
    return myu2;
  }

private:
  Standard_Real    myu1;
  Standard_Real    myu2;
  gp_Pnt2d         myp;
  Standard_Boolean myimplicit;
};

#endif
