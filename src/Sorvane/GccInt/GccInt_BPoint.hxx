// A bisecting locus reduced to a point.
#ifndef GccInt_BPoint_HeaderFile
#define GccInt_BPoint_HeaderFile

#include <GccInt_Bisec.hxx>

DEFINE_STANDARD_HANDLE(GccInt_BPoint, GccInt_Bisec)

class GccInt_BPoint : public GccInt_Bisec
{
public:
  Standard_EXPORT GccInt_BPoint(const gp_Pnt2d& Pnt);

  Standard_EXPORT GccInt_IType ArcType() const override;
  // Returns a copy, so moving the result does not move the locus.
  Standard_EXPORT gp_Pnt2d Point() const override;

  DEFINE_STANDARD_RTTI(GccInt_BPoint)

private:
  // Set once by the constructor; Point hands out its value.
  gp_Pnt2d myPnt;
};

#endif
