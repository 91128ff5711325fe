// The algo container of the IGES read, installed once per process by the
// IGES controller: its tool container is an IGESControl_ToolContainer, so
// that every boundary read from then on is sewn.
#ifndef IGESControl_AlgoContainer_HeaderFile
#define IGESControl_AlgoContainer_HeaderFile

#include <IGESToBRep_AlgoContainer.hxx>

DEFINE_STANDARD_HANDLE(IGESControl_AlgoContainer, IGESToBRep_AlgoContainer)

class IGESControl_AlgoContainer : public IGESToBRep_AlgoContainer
{
public:
  Standard_EXPORT IGESControl_AlgoContainer();

  DEFINE_STANDARD_RTTI(IGESControl_AlgoContainer)
};

#endif
