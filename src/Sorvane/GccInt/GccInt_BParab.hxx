// A bisecting locus that is a parabola.
#ifndef GccInt_BParab_HeaderFile
#define GccInt_BParab_HeaderFile

#include <GccInt_Bisec.hxx>

DEFINE_STANDARD_HANDLE(GccInt_BParab, GccInt_Bisec)

class GccInt_BParab : public GccInt_Bisec
{
public:
  Standard_EXPORT GccInt_BParab(const gp_Parab2d& Parab);

  Standard_EXPORT GccInt_IType ArcType() const override;
  // Returned by value, so edits to the result do not reach the locus.
  Standard_EXPORT gp_Parab2d Parabola() const override;

  DEFINE_STANDARD_RTTI(GccInt_BParab)

private:
  // Filled by the constructor and not modified by the other methods.
  gp_Parab2d myParab;
};

#endif
