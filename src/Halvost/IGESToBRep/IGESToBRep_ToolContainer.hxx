// The factory of the tools that the read side lets a derived container
// replace: IGESBoundary() gives a new boundary tool, here the plain one.
#ifndef IGESToBRep_ToolContainer_HeaderFile
#define IGESToBRep_ToolContainer_HeaderFile

#include <IGESToBRep_IGESBoundary.hxx>

DEFINE_STANDARD_HANDLE(IGESToBRep_ToolContainer, MMgt_TShared)

class IGESToBRep_ToolContainer : public MMgt_TShared
{
public:
  IGESToBRep_ToolContainer() = default;

  Standard_EXPORT virtual Handle(IGESToBRep_IGESBoundary) IGESBoundary() const;

  DEFINE_STANDARD_RTTI(IGESToBRep_ToolContainer)
};

#endif
