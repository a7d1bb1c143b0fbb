# Converts the US state and county boundaries of the R "maps" package (Census
# derived, Debian r-cran-maps) into the station picker's map files:
#   mapdata.idx     "XX,KK,<state offset>,<county offset>" per state, in code order
#   states.bin      per ring: "\"XX\",\"US\",<points>\n" and the points
#   counties_n.bin  per county: "\"KK\",\"<name>\",<points>\n" and the points,
#                   its rings one after another, each closed by its first point
# A point is two little-endian 32-bit floats: longitude, latitude. The county
# key KK is the state's two-digit FIPS code.
# Usage: Rscript convert_mapdata.R <output folder>
args <- commandArgs(trailingOnly = TRUE)
if (length(args) != 1) stop("usage: convert_mapdata.R <output folder>")
out <- args[1]
suppressPackageStartupMessages(library(maps))

# The polygons of a map as a list of rings named by region.
rings <- function(database) {
  m <- map(database, fill = TRUE, plot = FALSE)
  breaks <- c(0, which(is.na(m$x)), length(m$x) + 1)
  lapply(seq_along(m$names), function(i) {
    k <- (breaks[i] + 1):(breaks[i + 1] - 1)
    x <- m$x[k]
    y <- m$y[k]
    if (x[1] != x[length(x)] || y[1] != y[length(y)]) {
      x <- c(x, x[1])
      y <- c(y, y[1])
    }
    list(name = m$names[i], x = x, y = y)
  })
}

titleCase <- function(s) gsub("(^|[ .'-])([a-z])", "\\1\\U\\2", s, perl = TRUE)

writeRecord <- function(con, header, r) {
  h <- charToRaw(sprintf("%s,%d\n", header, length(r$x)))
  writeBin(h, con)
  xy <- as.vector(rbind(r$x, r$y))
  writeBin(xy, con, size = 4, endian = "little")
  length(h) + 8 * length(r$x)
}

states <- rings("state")
counties <- rings("county")
stateOf <- function(name) sub("[:,].*$", "", name)
fips <- unique(maps::state.fips[, c("fips", "abb", "polyname")])
fips$region <- stateOf(fips$polyname)
fips <- fips[!duplicated(fips$region), ]
codes <- fips[order(fips$abb), ]

dir.create(out, showWarnings = FALSE, recursive = TRUE)
tmp <- function(f) file.path(out, paste0(f, ".tmp"))
st <- file(tmp("states.bin"), "wb")
co <- file(tmp("counties_n.bin"), "wb")
index <- character(0)
stateOffset <- 0
countyOffset <- 0
for (i in seq_len(nrow(codes))) {
  code <- codes$abb[i]
  key <- sprintf("%02d", codes$fips[i])
  index <- c(index, sprintf("%s,%s,%d,%d", code, key, stateOffset, countyOffset))
  for (r in states[sapply(states, function(s) stateOf(s$name)) == codes$region[i]])
    stateOffset <- stateOffset + writeRecord(st, sprintf("\"%s\",\"US\"", code), r)
  mine <- counties[sapply(counties, function(s) stateOf(s$name)) == codes$region[i]]
  names <- sapply(mine, function(s) sub(":.*$", "", sub("^[^,]*,", "", s$name)))
  for (n in unique(names)) {
    parts <- mine[names == n]
    joined <- list(x = unlist(lapply(parts, `[[`, "x")), y = unlist(lapply(parts, `[[`, "y")))
    countyOffset <- countyOffset + writeRecord(co, sprintf("\"%s\",\"%s\"", key, substr(titleCase(n), 1, 49)), joined)
  }
}
close(st)
close(co)
writeLines(index, tmp("mapdata.idx"))
for (f in c("states.bin", "counties_n.bin", "mapdata.idx")) file.rename(tmp(f), file.path(out, f))
cat(sprintf("%d states, %d counties\n", length(index), length(unique(sapply(counties, `[[`, "name")))))
