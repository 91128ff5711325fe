// The replaceable factory of the read side: it holds the tool container
// from which the read tools take their boundary tool.  A derived container
// installs its own tool container from its constructor.
#ifndef IGESToBRep_AlgoContainer_HeaderFile
#define IGESToBRep_AlgoContainer_HeaderFile

#include <IGESToBRep_ToolContainer.hxx>

DEFINE_STANDARD_HANDLE(IGESToBRep_AlgoContainer, MMgt_TShared)

class IGESToBRep_AlgoContainer : public MMgt_TShared
{
public:
  // Holds a new default tool container.
  Standard_EXPORT IGESToBRep_AlgoContainer();

  void SetToolContainer(const Handle(IGESToBRep_ToolContainer)& theTC) { myTC = theTC; }
  const Handle(IGESToBRep_ToolContainer)& ToolContainer() const noexcept { return myTC; }

  DEFINE_STANDARD_RTTI(IGESToBRep_AlgoContainer)

private:
  Handle(IGESToBRep_ToolContainer) myTC;
};

#endif
