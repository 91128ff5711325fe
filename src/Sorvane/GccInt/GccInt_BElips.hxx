// A bisecting locus that is an ellipse.
#ifndef GccInt_BElips_HeaderFile
#define GccInt_BElips_HeaderFile

#include <GccInt_Bisec.hxx>

DEFINE_STANDARD_HANDLE(GccInt_BElips, GccInt_Bisec)

class GccInt_BElips : public GccInt_Bisec
{
public:
  Standard_EXPORT GccInt_BElips(const gp_Elips2d& Elips);

  Standard_EXPORT GccInt_IType ArcType() const override;
  // Returned by value: a caller may transform the result without touching the locus.
  Standard_EXPORT gp_Elips2d Ellipse() const override;

  DEFINE_STANDARD_RTTI(GccInt_BElips)

private:
  // Written by the constructor alone and read by Ellipse.
  gp_Elips2d myElips;
};

#endif
