# The layers of the program: which folder may include the files of which.
# A file may include the files of its own folder and of the folders its row
# names, nothing else; a row names only folders below it, so that nothing
# reaches up or sideways. "chapters/*" stands for each chapter's folder
# (the rows name chapters/common apart), and a folder below a row's folder
# belongs to that row (data/images/generator to data).
# Checked by cmake/check_layers.cmake, run by CTest as include_layers.
set(THALES_LAYERS
  # folder              may include
  "numbers             :"
  "data                :"
  "figure/model        :"
  "figure/construction : figure/model"
  "figure/space_model  : figure/model"
  "figure/common       : figure/model"
  "figure/plane        : figure/common figure/construction figure/model numbers"
  "figure/space        : figure/common figure/space_model figure/model"
  "figure              : figure/plane figure/space figure/common figure/model"
  "page                : figure figure/common data numbers"
  "tools               : page numbers"
  "chapters/common     : page figure/common numbers"
  "chapters/*          : chapters/common page figure/common numbers"
  "app                 : chapters/* tools page data")

# Above the program, what only the tests and the benchmarks build: they may
# use every folder of the program ("program").
set(THALES_LAYERS_ABOVE
  "support             : program"
  "tests/support       : program support"
  "tests/*             : program support tests/support"
  "bench               : program support"
  "bench/*             : program support bench")
